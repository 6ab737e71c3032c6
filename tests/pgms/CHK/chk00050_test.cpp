// CHK00050: supplier quotations, the value-column table kept between calls,
// and the best quotation among qualified suppliers.
#include "pgms/CHK/CHK00050.hpp"
#include "routines/CHK/CHK00050.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::chk00050_test {
namespace {

constexpr std::string_view CHK00050 = routines::CHK00050;

// One quotation row: supplier, date, quantity, value, the first three
// additional values, currency, payment term, lead time, supplier's code.
std::string quotation(std::string_view item, std::string_view supplier, std::string_view date,
                      std::string_view quantity, std::string_view value, std::string_view v1,
                      std::string_view v2, std::string_view v3, std::string_view currency,
                      std::string_view term, std::string_view lead, std::string_view code) {
    return cat({"INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, "
                "AITFR_FORN, AITFR_DT_ULT_COTA, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, "
                "AITFR_VALOR_01, AITFR_VALOR_02, AITFR_VALOR_03, AITFR_MOED_ULT_COT, "
                "AITFR_COND_PAG, AITFR_PZ_ULT_ENTR, AITFR_ITEM_FORN) VALUES ('01', 'UNID01  ', '",
                pad(item, 16), "', 'F', '", supplier, "', '", date, "', ", quantity, ", ", value,
                ", ", v1, ", ", v2, ", ", v3, ", '", pad(currency, 5), "', '", term, "', '", lead,
                "', '", pad(code, 50), "');\n"});
}

std::string fixture() {
    std::string sql = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES ('F', '00002', 'FORN DOIS', 'AT', 'D2');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES ('F', '00003', 'FORN TRES', 'AT', 'D3');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES ('F', '00004', 'FORN QUATRO', 'IN', 'D4');
INSERT INTO GRLASTEM VALUES ('AT', 'N');
INSERT INTO GRLASTEM VALUES ('IN', 'S');
INSERT INTO GRLAPZPG VALUES ('01', '30 DIAS', '1');
INSERT INTO GRLAPZPG VALUES ('00', 'A VISTA', '0');
INSERT INTO GRLATXCB VALUES ('US$  ', '20240101', 2.5);
INSERT INTO SUPACPVL VALUES ('01', 'FRETE', 'S', 'N');
INSERT INTO SUPACPVL VALUES ('02', 'SEGURO', 'N', 'S');
INSERT INTO SUPACPVL VALUES ('03', 'IPI', 's', 's');
)SQL";
    sql += quotation("ITEM-A", "00002", "20240110", "3", "200.00", "10.00", "5.00", "7.00", "00000", "01", "010", "FA-1");
    sql += quotation("ITEM-A", "00002", "20240120", "2", "100.00", "1.00", "-300.00", "0", "00000", "00", "020", "FA-2");
    sql += quotation("ITEM-C", "00002", "20240120", "2", "100.00", "1.00", "2.00", "0", "00000", "00", "020", "FA-1");
    sql += quotation("ITEM-B", "00002", "20240201", "10", "1000.00", "0", "0", "0", "00000", "01", "005", "FB-2");
    sql += quotation("ITEM-B", "00003", "20240201", "10", "400.00", "0", "0", "0", "US$", "01", "006", "FB-3");
    sql += quotation("ITEM-B", "00003", "20230101", "10", "1.00", "0", "0", "0", "00000", "01", "006", "FB-3-OLD");
    sql += quotation("ITEM-B", "00004", "20240201", "10", "1.00", "0", "0", "0", "00000", "01", "007", "FB-4");
    return sql;
}

const std::vector<std::size_t> kWidths = {1, 16, 1, 5, 8, 12, 3, 50, 11, 5, 2, 20, 2, 2, 20, 11, 8};

class Quotations : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return fixture(); }
    void SetUp() override {
        ReaderDbTest::SetUp();
        Registry::instance().cancel(CHK00050);  // a fresh table of value columns
    }

    static ReaderCall call(char code, std::string_view item, std::string_view supplier = "00002") {
        ReaderCall c(kWidths, true);
        c.set(1, std::string(1, code)).set(2, item).set(3, "F").set(4, supplier);
        return c;
    }
    std::string run(ReaderCall& c) {
        c.run(CHK00050, database());
        return c.result();
    }
    void load_value_columns() {
        auto c = call('0', "");
        ASSERT_EQ(run(c), "00000");
    }
};

TEST_P(Quotations, PriceAtADateAndTheValueColumns) {
    auto before_load = call('1', "ITEM-A");
    before_load.set(5, "15012024");
    EXPECT_EQ(run(before_load), "00000");
    EXPECT_EQ(before_load.p(6), "000000006666");  // 200.00 / 3.000, no additional value yet
    EXPECT_EQ(before_load.p(8), pad("FA-1", 50));

    load_value_columns();
    auto type_1 = call('1', "ITEM-A");
    type_1.set(5, "15012024");
    EXPECT_EQ(run(type_1), "00000");
    EXPECT_EQ(type_1.p(6), "000000007000");  // + column 1 (first flag); "s" adds nothing

    auto type_0 = call('1', "ITEM-C");
    type_0.set(5, "20012024");
    EXPECT_EQ(run(type_0), "00000");
    EXPECT_EQ(type_0.p(6), "000000005100");  // payment type "0": + column 2 (second flag)

    auto none = call('1', "ITEM-A");
    none.set(5, "01012024");
    EXPECT_EQ(run(none), "00000");
    EXPECT_EQ(none.p(6), "000000000000");
    EXPECT_EQ(none.p(8), std::string(50, ' '));
}

TEST_P(Quotations, NegativeTotalCountsAsZero) {
    // ITEM-A of the 20th: 100.00 and -300.00 (second flag) is negative.
    load_value_columns();
    auto c = call('4', "ITEM-A");
    c.set(5, "15012024");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.p(5), "20012024");
    EXPECT_EQ(c.p(6), "000000000000");
}

TEST_P(Quotations, LatestSinceADate) {
    auto c = call('4', "ITEM-C");
    c.set(5, "15012024");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.p(5), "20012024");
    EXPECT_EQ(c.p(9), "00000002000");
    EXPECT_EQ(c.p(10), "00000");
    EXPECT_EQ(c.p(11), "00");
    EXPECT_EQ(c.p(15), pad("A VISTA", 20));
    EXPECT_EQ(c.p(6), "000000005000");

    auto after = call('4', "ITEM-C");
    after.set(5, "21012024");
    EXPECT_EQ(run(after), "00000");
    EXPECT_EQ(after.p(5), "00000000");
    EXPECT_EQ(after.p(6), "000000000000");
    EXPECT_EQ(after.p(9), std::string(11, '#'));
}

TEST_P(Quotations, LeadTimeAndItemOfASupplierCode) {
    auto lead = call('2', "ITEM-A");
    EXPECT_EQ(run(lead), "00000");
    EXPECT_EQ(lead.p(7), "020");
    EXPECT_EQ(lead.p(8), pad("FA-2", 50));

    auto none = call('2', "ITEM-A", "00009");
    EXPECT_EQ(run(none), "00003");
    EXPECT_EQ(none.p(7), "###");

    auto item = call('5', "################");
    item.set(8, "FA-1");
    EXPECT_EQ(run(item), "00000");
    EXPECT_EQ(item.p(2), pad("ITEM-C", 16));  // the later of the two quotations with FA-1

    auto unknown = call('5', "################");
    unknown.set(8, "NADA");
    EXPECT_EQ(run(unknown), "01653");
    EXPECT_EQ(unknown.p(2), std::string(16, '#'));
}

TEST_P(Quotations, BestQuotation) {
    struct Case {
        std::string_view wanted, since, supplier, price, quantity, result;
        const char* why;
    };
    const Case cases[] = {
        // 1000.00 for 10 compares as 400.00; 400.00 in US$ at 2.5000 for 10
        // also compares as 400.00: the lower supplier stays.
        {"00000004000", "01012024", "00002", "000000100000", "00000010000", "00000", "tie"},
        {"00000000000", "01012024", "#####", "############", "###########", "00855", "nothing wanted"},
        {"00000004000", "02022024", "#####", "############", "###########", "00855", "too old"},
    };
    for (const Case& k : cases) {
        auto c = call('3', "ITEM-B", "#####");
        c.set(3, "#").set(16, k.wanted).set(17, k.since);
        EXPECT_EQ(run(c), k.result) << k.why;
        EXPECT_EQ(c.p(4), k.supplier) << k.why;
        EXPECT_EQ(c.p(6), k.price) << k.why;
        EXPECT_EQ(c.p(9), k.quantity) << k.why;
    }
    // Without the rate the US$ quotation would be the cheaper one.
    ASSERT_EQ(database().exec("DELETE FROM GRLATXCB"), "");
    auto c = call('3', "ITEM-B", "#####");
    c.set(16, "00000004000").set(17, "01012024");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.p(4), "00003");
    EXPECT_EQ(c.p(5), "01022024");
    EXPECT_EQ(c.p(6), "000000040000");
    EXPECT_EQ(c.p(10), "US$  ");
    EXPECT_EQ(c.p(12), pad("FORN TRES", 20));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Quotations, CodesAndKeys) {
    for (char code : {'6', 'A', ' '}) {
        auto c = call(code, "ITEM-A");
        c.result() = "12345";
        const auto before = c.snapshot();
        EXPECT_EQ(run(c), "00000") << code;
        for (std::size_t n = 1; n <= kWidths.size(); ++n) EXPECT_EQ(c.p(n), before[n - 1]);
    }
    auto letters = call('2', "ITEM-A", "00O02");
    EXPECT_EQ(run(letters), "01599");
    auto blank = call('2', "ITEM-A", "     ");
    EXPECT_EQ(run(blank), "00003");
    auto quote = call('5', "ITEM-A");
    quote.set(8, "FA-1' OR 'X'='X");
    EXPECT_EQ(run(quote), "01653");
    EXPECT_EQ(reported(), 0u);
}

// The statement of code 3 with a database type.
std::string best_text(std::string_view database_type) {
    ReaderCall c(kWidths, true);
    c.set(1, "3").set(2, "ITEM-B").set(17, "25032021");
    c.database_type() = std::string(database_type);
    std::vector<ArgView> views;
    for (std::size_t n = 1; n <= kWidths.size() + 6; ++n) views.push_back({c.p(n).data(), c.p(n).size()});
    Reading r(Args(views.data(), views.size()), TailKind::routine);
    return erp::chk::best_quotation_statement(r).str();
}

TEST(QuotationText, BestQuotationConcatenation) {
    const auto text = [](std::string_view op) {
        const std::string o(op);
        return "SELECT AITFR_TIPO_EMPR,AITFR_FORN,AITFR_DT_ULT_COTA,AITFR_PZ_ULT_ENTR,AITFR_ITEM_FORN,"
               "AITFR_QUANTIDADE,AITFR_VLR_ULT_COTA,AITFR_VALOR_01,AITFR_VALOR_02,AITFR_VALOR_03,"
               "AITFR_VALOR_04,AITFR_VALOR_05,AITFR_VALOR_06,AITFR_VALOR_07,AITFR_VALOR_08,"
               "AITFR_VALOR_09,AITFR_VALOR_10,AITFR_MOED_ULT_COT,AITFR_COND_PAG,AEMPR_NOME_ABREV,"
               "AEMPR_DILI,AEMPR_STATUS,APZPG_DESC_ABREV,APZPG_TIPO_PGTO FROM SUPAITFR,SUPAEMPR,"
               "GRLASTEM,GRLAPZPG WHERE AITFR_EMPRESA = '01' AND AITFR_UNIDADE = 'UNID01  ' AND "
               "AITFR_ITEM = 'ITEM-B          ' AND AEMPR_TIPO = AITFR_TIPO_EMPR AND AEMPR_CODIGO = "
               "AITFR_FORN AND APZPG_PRAZO_PAG = AITFR_COND_PAG AND ASTEM_CODIGO = AEMPR_STATUS AND "
               "ASTEM_INATIVO = 'N' AND AITFR_TIPO_EMPR" +
               o + "AITFR_FORN" + o + "AITFR_DT_ULT_COTA IN (SELECT AITFR_TIPO_EMPR" + o +
               "AITFR_FORN" + o +
               "MAX(AITFR_DT_ULT_COTA) FROM SUPAITFR WHERE AITFR_EMPRESA = '01' AND AITFR_UNIDADE "
               "= 'UNID01  ' AND AITFR_ITEM = 'ITEM-B          ' AND AITFR_DT_ULT_COTA >= "
               "'20210325' GROUP BY AITFR_TIPO_EMPR,AITFR_FORN) AND NOT EXISTS (SELECT * FROM "
               "ENGAITRQ,GRLAREQG WHERE AITRQ_COD_ITEM = 'ITEM-B          ' AND AREQG_REQ_QUAL = "
               "AITRQ_REQUISITOS AND AREQG_QUAL_FORN = 'S' AND NOT EXISTS (SELECT * FROM SUPAEMRQ "
               "WHERE SUPAEMRQ.EMPRESA = SUPAITFR.AITFR_EMPRESA AND SUPAEMRQ.UNIDADE = "
               "SUPAITFR.AITFR_UNIDADE AND SUPAEMRQ.TIPO_EMPRESA = SUPAITFR.AITFR_TIPO_EMPR AND "
               "SUPAEMRQ.COD_EMPRESA = SUPAITFR.AITFR_FORN AND SUPAEMRQ.REQ_QUALIDADE = "
               "GRLAREQG.AREQG_REQ_QUAL)) ORDER BY AITFR_TIPO_EMPR,AITFR_FORN";
    };
    EXPECT_EQ(best_text("SQLSERVER      "), text(" +  "));
    EXPECT_EQ(best_text("SYBASESRV      "), text(" +  "));
    EXPECT_EQ(best_text("SYBASEANY      "), text(" || "));
    EXPECT_EQ(best_text("INFORMIX       "), text(" || "));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Quotations);

}  // namespace
}  // namespace erp::lkp::testing
