// The list readers on a database: the codes of their start steps with the
// outputs left as passed, digits keys, the rows in words of the fiscal
// classification, activity and import declaration lists, the cost-currency
// slot of the stock transactions, and a running balance that does not fit.
#include "routines/LKP/LKPR0001.hpp"
#include "routines/LKP/LKPR0017.hpp"
#include "routines/LKP/LKPR0018.hpp"
#include "routines/LKP/LKPR0024.hpp"
#include "routines/LKP/LKPR0028.hpp"
#include "routines/LKP/LKPR0105.hpp"
#include "tests/pgms/LKP/fixture.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::list_lookups_test {
namespace {

const char* const kRows = R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'PARAFUSO', 'AT', 'PC  ');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'N');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_ABREVIADA) VALUES ('APL            ', 'APLICACAO');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, ACLFI_DATA_ATU, ACLFI_IPI, ACLFI_PIS, ACLFI_COFINS, ACLFI_CPREV, ACLFI_COM_SUBT, ACLFI_COM_FCP, ACLFI_COM_DIPI, ACLFI_STATUS)
  VALUES ('01', 'UNID01  ', '0101           ', 'CAVALOS', '20240315', 15.5, 123.45, 0, 7.6, 'S', 'N', 's', 'S');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, ACLFI_STATUS)
  VALUES ('01', 'UNID01  ', '0101.1         ', 'O''BRIEN                                 ', ' ');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, ACLFI_STATUS)
  VALUES ('01', 'UNID01  ', '0202           ', 'BOVINOS                                 ', 'N');
INSERT INTO GRLAATIV VALUES ('01', 'UNID01  ', 'A01', 'USINAGEM', 'P', 'S', 'S', 'USI', 'S', 'P', 'P01', 'S');
INSERT INTO GRLAATIV VALUES ('01', 'UNID01  ', 'A02', 'PARADA                                                                          ', 'I', 'N', 'n', 'PAR', 'N', 'I', 'P02', 'N');
INSERT INTO GRLAATIV VALUES ('01', 'UNID01  ', 'A03', 'OUTRA', ' ', ' ', ' ', 'OUT', ' ', 'X', '   ', ' ');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_REVISAO)
  VALUES ('01', 'UNID01  ', 'S', '0000000123', '01', 'ITEM-A          ', '01');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('6101    ', 'VENDA INTERESTADUAL');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5102    ', 'VENDA DE MERCADORIA');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5101    ', 'VENDA DE PRODUCAO');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5101NFE ', 'VENDA DE PRODUCAO NFE');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('3.101   ', 'COMPRA IMPORTACAO');
)SQL";

// A stock transaction with its eight cost components in each slot: MAP and
// MOD as given, the others zero.
std::string transaction(std::string_view item, std::string_view date, std::string_view quantity,
                        const char* const (&map_mod)[6]) {
    std::string columns = "ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, "
                          "ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE";
    std::string values = "'01', 'UNID01  ', '" + pad(item, 16) + "', '" + std::string(date) +
                         "', '0000000001', '+', 'APL            ', " + std::string(quantity);
    for (int slot = 1; slot <= 3; ++slot) {
        int n = 0;
        for (const char* part : {"MAP", "MOD", "CIF", "BEN", "CEP", "CEI", "CGQ", "DBD"}) {
            columns += std::string(", ATRNS_VALOR_") + part + "_0" + std::to_string(slot);
            values += ", " + std::string(n < 2 ? map_mod[(slot - 1) * 2 + n] : "0");
            ++n;
        }
    }
    return "INSERT INTO ADMATRNS (" + columns + ") VALUES (" + values + ");\n";
}

std::string transactions() {
    return transaction("ITEM-A", "20240101", "1", {"1.11", "0", "20", "2.5", "300", "0"}) +
           transaction("ITEM-BIG", "20240101", "60000000", {"0", "0", "0", "0", "0", "0"}) +
           transaction("ITEM-BIG", "20240102", "50000000", {"0", "0", "0", "0", "0", "0"}) +
           transaction("ITEM-BIG", "20240103", "1", {"0", "0", "0", "0", "0", "0"});
}

std::string declarations() {
    std::string sql;
    for (char kind : {'1', '2', '3', '4'})
        sql += std::string("INSERT INTO VNDANFDI (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, "
                           "ANFDI_NUM_NOTA, ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA, ANFDI_TIPO_IMPO, "
                           "ANFDI_TIPO_EXP, ANFDI_COD_EXP) VALUES ('01', 'UNID01  ', 'S', "
                           "'0000000123', '01', 'DI-") + kind + "', '" + kind + "', 'C', '00001');\n";
    return sql;
}

class ListLookups : public ReaderDbTest {
protected:
    void SetUp() override {
        for (auto id : {"LKPR0001", "LKPR0017", "LKPR0018", "LKPR0024", "LKPR0028", "LKPR0029", "LKPR0105",
                        "LKPR0033"})
            Registry::instance().cancel(std::string("PGMS\\LKP\\") + id + ".DLL");
        ReaderDbTest::SetUp();
    }
    std::string fixture_sql() const override {
        return erp::lkp::testing::fixture_sql() + kRows + transactions() + declarations();
    }
};

std::string row(const std::string& area, std::size_t width, std::size_t g) {
    return area.substr((g - 1) * width, width);
}

const std::vector<std::size_t> kLkpr0001 = {18, 16, 55, 1, 2, 4, 8, 10, 15, 15, 1, 11, 12, 5126, 9, 9, 9};
const std::vector<std::size_t> kLkpr0024 = {18, 1, 10, 2, 1, 10, 1, 11, 8, 1, 5, 15, 11, 1, 20,
                                            16, 2, 55, 1, 2, 4, 12, 12, 12, 12, 2640, 9, 9, 9};
const std::vector<std::size_t> kLkpr0028 = {18, 15, 20, 2002, 9, 9, 9};
const std::vector<std::size_t> kLkpr0029 = {18, 16, 55, 1, 2, 4, 8, 11, 11, 11, 11, 11,
                                            11, 11, 11, 11, 11, 3894, 9, 9, 9};
const std::vector<std::size_t> kLkpr0033 = {18, 10, 1, 5, 3, 3, 10, 15, 11, 1, 20, 3212, 9, 9, 9};

// A start step's code and the parameters it leaves as passed.
TEST_P(ListLookups, StartStepCodesLeaveOutputsAsPassed) {
    const struct {
        const char* reader;
        const std::vector<std::size_t>* widths;
        std::vector<std::pair<std::size_t, const char*>> keys;
        const char* result;
        std::vector<std::size_t> written;  // parameters the step may write
        const char* why;
    } cases[] = {
        {"LKPR0001", &kLkpr0001, {{2, "NADA"}}, "00005", {}, "item not registered"},
        {"LKPR0001", &kLkpr0001, {{2, "ITEM-A"}}, "00000", {3, 4, 5, 6}, "item found"},
        {"LKPR0028", &kLkpr0028, {{2, "TORNO"}}, "00159", {}, "resource of another unit"},
        {"LKPR0028", &kLkpr0028, {{2, "PRENSA01"}}, "00000", {3}, "resource found"},
        {"LKPR0029", &kLkpr0029, {{2, "NADA"}}, "00005", {}, "item not registered"},
        {"LKPR0029", &kLkpr0029, {{2, "ITEM-A"}}, "01027", {3, 4, 5, 6}, "no sales data"},
        {"LKPR0033", &kLkpr0033, {{2, "0000000999"}}, "00370", {}, "note not registered"},
        {"LKPR0033", &kLkpr0033, {{2, "0000000502"}}, "00370", {}, "supplier missing"},
        {"LKPR0033", &kLkpr0033, {{2, ""}}, "00370", {}, "a digits key of blanks"},
        {"LKPR0033", &kLkpr0033, {{2, "00000005A1"}}, "01599", {}, "a digits key with letters"},
        {"LKPR0033", &kLkpr0033, {{2, "0000000501"}}, "00000", {3, 4, 5, 6, 7, 8, 9, 10, 11},
         "note found"},
        {"LKPR0024", &kLkpr0024, {{2, "S"}, {3, "0000000124"}, {4, "01"}}, "00374", {},
         "line not registered"},
        {"LKPR0024", &kLkpr0024, {{2, "S"}, {3, ""}, {4, "01"}}, "00374", {},
         "a digits key of blanks"},
        {"LKPR0024", &kLkpr0024, {{2, "S"}, {3, "0000000123"}, {4, "0X"}}, "01599", {},
         "a digits key with letters"},
    };
    for (const auto& k : cases) {
        ReaderCall c(*k.widths);
        c.op("INICIALIZA");
        for (const auto& [n, v] : k.keys) c.set(n, v);
        const std::size_t group = k.widths->size() - 3;
        c.set(group + 1, "000000000");
        auto expected = c.snapshot();
        c.run(std::string("PGMS\\LKP\\") + k.reader + ".DLL", database());
        EXPECT_EQ(c.result(), k.result) << k.reader << ": " << k.why;
        auto got = c.snapshot();
        expected[k.widths->size()] = got[k.widths->size()];  // RESULT-CODE
        for (std::size_t n : k.written) expected[n - 1] = got[n - 1];
        EXPECT_EQ(got, expected) << k.reader << ": " << k.why;
    }
    EXPECT_EQ(reported(), 0u);

    // What the found ones wrote.
    ReaderCall c(kLkpr0028);
    c.op("INICIALIZA").set(2, "PRENSA01");
    c.run(routines::LKPR0028, database());
    EXPECT_EQ(c.p(3), pad("PRENSA HIDRAULICA", 20));
}

// Rates as 9(2)V99 (15.5 as 1550, 123.45 keeps 2345), the flags as SIM/NAO
// (only an upper-case "S" counts) and the status as ATIVA/INATIVA; filters
// run with a quote as data.
TEST_P(ListLookups, FiscalClassificationsInWords) {
    ReaderCall c{18, 15, 40, 3080, 9, 9, 9};
    c.op("CARREGA-GRUPO").set(2, "").set(3, "").set(5, "000000000");
    c.run(routines::LKPR0017, database());
    ASSERT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(6), "000000003");
    const std::string first = row(c.p(4), 140, 1);
    EXPECT_EQ(first.substr(0, 15), pad("0101", 15));
    EXPECT_EQ(first.substr(55, 8), "15032024");
    EXPECT_EQ(first.substr(63, 16), "1550234500000760") << "IPI, PIS, COFINS, social security";
    EXPECT_EQ(first.substr(83, 1), "%");
    EXPECT_EQ(first.substr(117, 23), "SSIMNNAO  sNAOSATIVA  X");
    const std::string second = row(c.p(4), 140, 2);
    EXPECT_EQ(second.substr(117, 23), std::string(" NAO NAO   NAO ") + "INATIVAX");
    EXPECT_EQ(row(c.p(4), 140, 3).substr(131, 9), "NINATIVAX");
    EXPECT_EQ(row(c.p(4), 140, 4), std::string(55, ' ') + std::string(24, '0') +
                                       std::string(6, ' ') + std::string(7, '0') +
                                       std::string(3, ' ') + std::string(6, '0') +
                                       std::string(39, ' '));

    // (code filter, description filter, rows)
    const struct {
        const char* code;
        const char* description;
        const char* count;
    } filters[] = {{"0101", "", "000000001"},   {"0101%", "", "000000002"},
                   {"0101._", "", "000000001"}, {"0101__", "", "000000002"},
                   {"", "O'BRIEN", "000000001"}, {"", "O'%", "000000001"},
                   {"0%", "%VINOS%", "000000001"}};
    for (const auto& f : filters) {
        c.set(2, f.code).set(3, f.description).set(5, "000000000");
        c.run(routines::LKPR0017, database());
        EXPECT_EQ(c.p(6), f.count) << f.code << "|" << f.description;
    }
    EXPECT_EQ(reported(), 0u);
}

TEST_P(ListLookups, ActivitiesInWords) {
    ReaderCall c{18, 1, 1, 1, 80, 3146, 9, 9, 9};
    c.op("CARREGA-GRUPO").set(2, "T").set(3, "T").set(4, "T").set(5, "").set(7, "000000000");
    c.run(routines::LKPR0018, database());
    ASSERT_EQ(c.p(8), "000000003");
    // From the status on: status, its words, order flag, item flag (each
    // with words), abbreviation, last-activity flag, accounting flag, stop
    // type with words, stop, marker.
    const std::string rows[] = {
        "PPRODUTIVA  SSIMSSIMUSI              SSIMSSIMPPROGRAMADAP01X",
        "IIMPRODUTIVANNAOnNAOPAR              NNAONNAOIIMPREVISTAP02X",
        "             NAO NAOOUT               NAO NAOX             X",
    };
    for (std::size_t g = 1; g <= 3; ++g)
        EXPECT_EQ(row(c.p(6), 143, g).substr(83), rows[g - 1]) << g;
    EXPECT_EQ(row(c.p(6), 143, 4), std::string(143, ' '));

    // The item filter "S" and the description compared at full width.
    c.set(3, "S").set(7, "000000000");
    c.run(routines::LKPR0018, database());
    EXPECT_EQ(c.p(8), "000000001");
    c.set(3, "T").set(5, "PARADA").set(7, "000000000");
    c.run(routines::LKPR0018, database());
    EXPECT_EQ(c.p(8), "000000001");
    EXPECT_EQ(row(c.p(6), 143, 1).substr(0, 3), "A02");
}

TEST_P(ListLookups, ImportDeclarationTypes) {
    ReaderCall c(kLkpr0024);
    c.op("CARREGA-GRUPO").set(2, "S").set(3, "0000000123").set(4, "01").set(27, "000000000");
    c.run(routines::LKPR0024, database());
    ASSERT_EQ(c.result(), "00000");
    ASSERT_EQ(c.p(28), "000000004");
    const char* texts[] = {"1PROPRIA  ", "2ORDEM    ", "3ENCOMENDA", "4         "};
    for (std::size_t g = 1; g <= 4; ++g) {
        EXPECT_EQ(row(c.p(26), 120, g).substr(68, 10), texts[g - 1]) << g;
        EXPECT_EQ(row(c.p(26), 120, g).substr(100, 20), pad("CLIENTE UM", 20)) << g;
    }
    EXPECT_EQ(row(c.p(26), 120, 5).substr(68, 10), "0         ");
}

// COST-CURRENCY "1", "2", "3" and any other value ("0", blank): slot 01, 02
// or 03 for the chosen value, the running value and the opening value.
TEST_P(ListLookups, CostCurrencySlot) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "000000000111"}, {"2", "000000002250"}, {"3", "000000030000"},
        {"0", "000000030000"}, {" ", "000000030000"}};
    for (const auto& [currency, chosen] : cases) {
        ReaderCall c(kLkpr0001);
        c.op("CARREGA-GRUPO").set(2, "ITEM-A").set(7, "00000000").set(8, "").set(9, "")
            .set(10, "").set(11, currency).set(15, "000000000");
        c.run(routines::LKPR0001, database());
        ASSERT_EQ(c.p(16), "000000001") << currency;
        const std::string g = row(c.p(14), 233, 1);
        EXPECT_EQ(g.substr(157, 36), "000000000111000000002250000000030000")
            << "every slot shown";
        EXPECT_EQ(g.substr(207, 12), chosen) << currency << ": running value";
        EXPECT_EQ(c.p(13), "000000000000") << "nothing before the start";

        // The opening value takes the same slot.
        c.set(7, "02012024").set(15, "000000000");
        c.run(routines::LKPR0001, database());
        EXPECT_EQ(c.p(13), chosen) << currency << ": opening value";
    }
}

// 60 000 000 + 50 000 000 does not fit S9(8)V9(3): the load stops there
// with 01599, the first row kept and shown.
TEST_P(ListLookups, RunningBalanceThatDoesNotFitStopsTheLoad) {
    ReaderCall c(kLkpr0001);
    c.op("CARREGA-GRUPO").set(2, "ITEM-BIG").set(7, "00000000").set(8, "").set(9, "")
        .set(10, "").set(11, "3").set(15, "000000000");
    c.run(routines::LKPR0001, database());
    EXPECT_EQ(c.result(), "01599");
    EXPECT_EQ(c.p(15) + c.p(16) + c.p(17), "000000001000000001000000001");
    EXPECT_EQ(row(c.p(14), 233, 1).substr(133, 11), "60000000000");
    EXPECT_EQ(row(c.p(14), 233, 2).substr(0, 8), "00000000") << "no second row";
}

// The natures of operation, kept as "5101" or "3.101", all shown in the
// CFOP's form and in that order, each row ending in the key as kept; the
// filter finds a nature typed in either form.
TEST_P(ListLookups, NaturesOfOperationShownInOneFormAndFiltered) {
    const std::vector<std::size_t> widths = {18, 8, 1562, 9, 9, 9};
    auto shown = [](const char* nature, const char* description, const char* kept) {
        return pad(std::string(nature) + description, 63) + kept;
    };
    const std::string import = shown("3.101   ", "COMPRA IMPORTACAO", "3.101   ");
    const std::string sale = shown("5.101   ", "VENDA DE PRODUCAO", "5101    ");
    const std::string sale_nfe = shown("5.101NFE", "VENDA DE PRODUCAO NFE", "5101NFE ");
    const std::string goods = shown("5.102   ", "VENDA DE MERCADORIA", "5102    ");
    const std::string other_state = shown("6.101   ", "VENDA INTERESTADUAL", "6101    ");
    const struct {
        const char* filter;
        std::vector<std::string> rows;
    } cases[] = {{"", {import, sale, sale_nfe, goods, other_state}},
                 {"51%", {sale, sale_nfe, goods}},
                 {"5.1%", {sale, sale_nfe, goods}},
                 {"5102", {goods}},
                 {"5.102", {goods}},
                 {"3101", {import}},
                 {"5101NFE", {sale_nfe}},
                 {"7%", {}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.filter);
        ReaderCall c(widths);
        c.op("CARREGA-GRUPO").set(2, k.filter).set(4, "000000000");
        c.run(routines::LKPR0105, database());
        ASSERT_EQ(c.result(), "00000");
        EXPECT_EQ(c.p(5), std::string(8, '0') + std::to_string(k.rows.size()));
        for (std::size_t i = 0; i < k.rows.size(); ++i) EXPECT_EQ(row(c.p(3), 71, i + 1), k.rows[i]) << i;
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ListLookups);

}  // namespace
}  // namespace erp::lkp::testing
