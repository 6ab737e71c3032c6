// Item sales data (LKPR0020), item-supplier quotations (LKPR0019) and the
// import-guide detail (LKPR0004).
#include "routines/LKP/LKPR0004.hpp"
#include "routines/LKP/LKPR0019.hpp"
#include "routines/LKP/LKPR0020.hpp"
#include "tests/pgms/LKP/fixture.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::items_test {
namespace {

constexpr std::string_view LKPR0020 = routines::LKPR0020;
constexpr std::string_view LKPR0019 = routines::LKPR0019;
constexpr std::string_view LKPR0004 = routines::LKPR0004;

const char* const kItems = R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'PARAFUSO SEXTAVADO', 'AT', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-B          ', 'PORCA', 'AT', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-D          ', 'ARRUELA', 'AT', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-E          ', 'PINO', 'AT', 'PC  ');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'N');
INSERT INTO ENGAITDT VALUES ('01', 'UNID02  ', 'ITEM-B          ', 'N');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-C          ', 'N');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-D          ', 'I');
INSERT INTO VNDADFIT VALUES ('ITEM-A          ', 'FAMILIA1', 'EXT-1', '7891234567890', 'PARAFUSO', 'S', 'S', NULL, 1234.56, 99.90, -2.5, 3.125);
INSERT INTO VNDADFIT VALUES ('ITEM-D          ', 'FAMILIA2', NULL, NULL, 'ARRUELA LISA', 'N', 'K', 'ANV1', 0, 0, 0, 0);
INSERT INTO VNDAVITM VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'CX  ', '0012', 'A', 5.5, 3.25, 18, 12, 7, 'S', '20230715',
  'C01', 'C02', 'C03', 'C04', 'C05', 'C06', 'C07', 'C08', 'C09', 'C10', '0', 'V1', 'T', '001');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_ESPECIE) VALUES ('01', 'UNID01  ', 'ITEM-D          ', 'ZZ  ');
INSERT INTO GRLAESVO VALUES ('CX  ', 'CAIXA');

INSERT INTO GRLAPZPG VALUES ('30', '30 DIAS', '1');
INSERT INTO SUPAITFR VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00002', '20240131', '015', 3.000, 100.00,
  10.00, -5.00, 2.00, 0, 0, 0, 0, 0, 0, 0, '00000', '30', 'FORN-ITEM-A');
INSERT INTO SUPAITFR VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00002', '20240201', '010', 3.000, 2.00,
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '00000', '30', 'FORN-ITEM-A');
INSERT INTO SUPAITFR VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00002', '20240202', '010', 8.000, 1.00,
  -2.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, '00000', '30', 'FORN-ITEM-A');
INSERT INTO SUPAITFR VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00002', '20240301', '010', 1.000, 1.00,
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '00000', '99', 'FORN-ITEM-A');
INSERT INTO SUPAITFR VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00002', '20240401', '010', 0, 50.00,
  1.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, '00000', '30', 'FORN-ITEM-A');
INSERT INTO SUPAITFR VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00002', '20240501', '010', 1.000, 0,
  3.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, '00000', '30', 'FORN-ITEM-A');
INSERT INTO SUPAITFR VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00005', '20240601', '010', 1000.000, 0.50,
  600.00, -9999999999.99, 0.01, 0, 0, 0, 0, 0, 0, 0, '00000', '30', 'FORN-ITEM-A');
INSERT INTO SUPAITFR VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00005', '20240602', '010', 1.000, 0.01,
  0, 9999999999.99, 0, -9999999999.99, 0, 0, 0, 0, 0, 0, '00000', '30', 'FORN-ITEM-A');
INSERT INTO SUPAITFR VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00005', '20240603', '010', 0.001, 99999999.99,
  1.00, 0, 0, 0, 0, 0, 0, 0, 0, 0, '00000', '30', 'FORN-ITEM-A');

INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, AOCDI_PARCELA, AOCDI_NUM_GUIA,
  AOCDI_DATA_VENCIM, AOCDI_DATA_REMESSA, AOCDI_DATA_PERD, AOCDI_DATA_EMB, AOCDI_GUIA, AOCDI_VALOR_GUIA, AOCDI_DESPACHANTE,
  AOCDI_LOCAL_EMB, AOCDI_LOCAL_ARM, AOCDI_VLR_DESP_01, AOCDI_VLR_DESP_16)
  VALUES ('01', 'UNID01  ', 'I', '0000000042', '01', '03', 'GUIA-1         ', '20230905', '20230910', '20230915', NULL,
  'G123', -10, 'DESP', 'SANTOS', 'ARMAZEM 1', -150.5, 7.25);
)SQL";

class Items : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return testing::fixture_sql() + kItems; }
};

ReaderCall item_sales() {
    return ReaderCall{18, 16, 55, 1, 2, 4, 10, 4, 20, 16, 16, 55, 1, 1, 13, 12, 12, 4, 1, 11, 11,
                      4, 4, 4, 4, 4, 1, 8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 1, 2, 4};
}

TEST_P(Items, ItemSalesData) {
    auto c = item_sales();
    c.op("INICIALIZA").set(2, "ITEM-A");
    c.run(LKPR0020, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(3), pad("PARAFUSO SEXTAVADO", 55));
    EXPECT_EQ(c.p(4), "N");
    EXPECT_EQ(c.p(5), "AT");
    EXPECT_EQ(c.p(6), "PC  ");
    EXPECT_EQ(c.p(7), std::string(10, '#'));  // billing data not read

    c.op("CARREGA-DADOS");
    c.run(LKPR0020, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(7), "FAMILIA1  ");
    EXPECT_EQ(c.p(10), pad("EXT-1", 16));
    EXPECT_EQ(c.p(11), pad("7891234567890", 16));
    EXPECT_EQ(c.p(12), pad("PARAFUSO", 55));  // shorter than its field: blank-padded
    EXPECT_EQ(c.p(13), "1");
    EXPECT_EQ(c.p(14), "0");  // only "K" gives "1"
    EXPECT_EQ(c.p(15), std::string(13, ' '));
    EXPECT_EQ(c.p(16), "000000123456");
    EXPECT_EQ(c.p(17), "000000009990");
    EXPECT_EQ(c.p(20), "00000002500");  // -2.5: unsigned, sign dropped
    EXPECT_EQ(c.p(21), "00000003125");
    EXPECT_EQ(c.p(8), "CX  ");
    EXPECT_EQ(c.p(9), pad("CAIXA", 20));
    EXPECT_EQ(c.p(18), "0012");
    EXPECT_EQ(c.p(19), "A");
    EXPECT_EQ(c.p(22) + c.p(23) + c.p(24) + c.p(25) + c.p(26), "05500325180012000700");
    EXPECT_EQ(c.p(27), "1");
    EXPECT_EQ(c.p(28), "15072023");
    EXPECT_EQ(c.p(29), pad("C01", 11));
    EXPECT_EQ(c.p(38), pad("C10", 11));
    EXPECT_EQ(c.p(39), "0");
    EXPECT_EQ(c.p(40), "V1");
    EXPECT_EQ(c.p(41), "T001");
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Items, ItemSalesDataMissing) {
    // Not for this unit, or without its ENGAITCD row: "00005", nothing written.
    for (std::string_view item : {"ITEM-B", "ITEM-C", "ITEM-Z"}) {
        auto c = item_sales();
        c.op("INICIALIZA").set(2, item);
        auto expected = c.snapshot();
        c.run(LKPR0020, database());
        expected[41] = "00005";
        EXPECT_EQ(c.snapshot(), expected) << item;
    }
    auto none = item_sales();
    none.op("CARREGA-DADOS").set(2, "ITEM-E");
    auto expected = none.snapshot();
    none.run(LKPR0020, database());
    expected[41] = "01027";
    EXPECT_EQ(none.snapshot(), expected);

    // Billing data without a species row: billing items only, "00000".
    auto partial = item_sales();
    partial.op("CARREGA-DADOS").set(2, "ITEM-D");
    partial.run(LKPR0020, database());
    EXPECT_EQ(partial.result(), "00000");
    EXPECT_EQ(partial.p(14), "1");
    EXPECT_EQ(partial.p(13), "0");
    EXPECT_EQ(partial.p(10), std::string(16, ' '));  // NULL text: blanks
    EXPECT_EQ(partial.p(8), "####");
    EXPECT_EQ(partial.p(28), "########");
}

ReaderCall quotation() {
    return ReaderCall{18, 16, 55, 1, 2, 4, 1, 5, 15, 11, 20, 55, 1, 2, 8, 3, 11, 12, 5, 2, 50, 20,
                      120, 140, 190, 12, 12, 12, 12, 12, 1};
}

// Value descriptions: entry 1 flagged "S" in character 18, entry 3 in 19,
// entry 2 flagged "s" (lower case) in both.
std::string descriptions() {
    std::string d(190, ' ');
    d[17] = 'S';
    d[19 + 17] = 's';
    d[19 + 18] = 's';
    d[2 * 19 + 18] = 'S';
    return d;
}

TEST_P(Items, QuotationItemAndSupplier) {
    auto c = quotation();
    c.op("INICIALIZA").set(2, "ITEM-A").set(7, "F").set(8, "00002");
    c.run(LKPR0019, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(3), pad("PARAFUSO SEXTAVADO", 55));
    EXPECT_EQ(c.p(9), std::string(15, '0'));
    EXPECT_EQ(c.p(10), "12345678901");
    EXPECT_EQ(c.p(11), pad("FORN DOIS", 20));
    EXPECT_EQ(c.p(12), pad("FORNECEDOR DOIS", 55));
    EXPECT_EQ(c.p(13), "F");
    EXPECT_EQ(c.p(14), "AT");

    auto no_supplier = quotation();
    no_supplier.op("INICIALIZA").set(2, "ITEM-A").set(7, "F").set(8, "00077");
    no_supplier.run(LKPR0019, database());
    EXPECT_EQ(no_supplier.result(), "00199");
    EXPECT_EQ(no_supplier.p(6), "PC  ");  // the item is already filled
    EXPECT_EQ(no_supplier.p(9), std::string(15, '#'));

    auto no_item = quotation();
    no_item.op("INICIALIZA").set(2, "ITEM-C").set(7, "F").set(8, "00002");
    no_item.run(LKPR0019, database());
    EXPECT_EQ(no_item.result(), "00005");
    EXPECT_EQ(no_item.p(9), std::string(15, '#'));
}

TEST_P(Items, QuotationFiguresAndRounding) {
    auto c = quotation();
    c.op("CARREGA-DADOS").set(2, "ITEM-A").set(7, "F").set(8, "00002").set(15, "31012024").set(31, "1");
    c.set(25, descriptions());
    c.run(LKPR0019, database());
    ASSERT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(15), "31012024");
    EXPECT_EQ(c.p(16), "015");
    EXPECT_EQ(c.p(17), "00000003000");
    EXPECT_EQ(c.p(18), "000000010000");
    EXPECT_EQ(c.p(19), "00000");
    EXPECT_EQ(c.p(20), "30");
    EXPECT_EQ(c.p(21), pad("FORN-ITEM-A", 50));
    EXPECT_EQ(c.p(22), pad("30 DIAS", 20));
    // 10.00, -5.00 (sign kept in the last digit), 2.00
    EXPECT_EQ(c.p(23).substr(0, 36), "00000000100000000000050p000000000200");
        EXPECT_EQ(c.p(26), "000000011000");  // 100 + value 1
    EXPECT_EQ(c.p(27), "000000010200");  // 100 + value 3; "s" adds nothing
    EXPECT_EQ(c.p(28), "000000003333");  // 100.00 / 3 = 33.33
    EXPECT_EQ(c.p(29), "000000003667");
    EXPECT_EQ(c.p(30), "000000003400");
    // 0.10, -0.05, 0.02, each signed digits 12.2
    EXPECT_EQ(c.p(24).substr(0, 42), "00000000000010" "0000000000000u" "00000000000002");

    struct Case {
        std::string_view date;
        std::string_view unit_value, first_derived;
    };
    const Case cases[] = {
        {"01022024", "000000000067", "000000000067"},  // 2.00 / 3 = 0.67
        {"02022024", "000000000013", "00000000001s"},  // 1.00 / 8 = 0.13; -1.00 / 8 = -0.13
    };
    for (const Case& k : cases) {
        auto q = quotation();
        q.op("CARREGA-DADOS").set(2, "ITEM-A").set(7, "F").set(8, "00002").set(15, k.date).set(31, " ");
        q.set(25, descriptions());
        q.run(LKPR0019, database());
        EXPECT_EQ(q.p(28), k.unit_value) << k.date;
        EXPECT_EQ(q.p(29), k.first_derived) << k.date;
    }
}

TEST_P(Items, QuotationDateModeZeroQuantityAndZeroValue) {
    // Mode "2" finds a later quotation and returns its date.
    auto later = quotation();
    later.op("CARREGA-DADOS").set(2, "ITEM-A").set(7, "F").set(8, "00002").set(15, "10022024").set(31, "2");
    later.set(25, descriptions());
    later.run(LKPR0019, database());
    EXPECT_EQ(later.result(), "00000");
    EXPECT_NE(later.p(15), "10022024");

    // Mode other than "2": that exact date only; a quotation whose payment
    // terms are missing is not found either.
    for (std::string_view date : {"10022024", "01032024"}) {
        auto exact = quotation();
        exact.op("CARREGA-DADOS").set(2, "ITEM-A").set(7, "F").set(8, "00002").set(15, date).set(31, "1");
        auto expected = exact.snapshot();
        exact.run(LKPR0019, database());
        expected[31] = "00003";
        EXPECT_EQ(exact.snapshot(), expected) << date;
    }

    auto zero_quantity = quotation();
    zero_quantity.op("CARREGA-DADOS").set(2, "ITEM-A").set(7, "F").set(8, "00002").set(15, "01042024");
    zero_quantity.set(25, descriptions());
    zero_quantity.run(LKPR0019, database());
    EXPECT_EQ(zero_quantity.result(), "00000");
    EXPECT_EQ(zero_quantity.p(28), std::string(12, '#'));
    EXPECT_EQ(zero_quantity.p(29), std::string(12, '#'));
    EXPECT_EQ(zero_quantity.p(30), std::string(12, '#'));
    EXPECT_EQ(zero_quantity.p(26), "000000005100");

    auto zero_value = quotation();
    zero_value.op("CARREGA-DADOS").set(2, "ITEM-A").set(7, "F").set(8, "00002").set(15, "01052024");
    zero_value.set(25, descriptions());
    zero_value.run(LKPR0019, database());
    EXPECT_EQ(zero_value.p(24), std::string(140, '0'));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Items, QuotationSharesOfAnyStoredAmountsRead) {
    struct Case {
        std::string_view date;
        std::string_view shares;  // values 1 to 4, each signed digits 12.2
        std::string_view unit_value, first_derived;
    };
    const Case cases[] = {
        // Quantity 1000.000, quoted 0.50: 600.00 is 1200.00 times the quoted
        // value, -9,999,999,999.99 is -19,999,999,999.98 times, 0.01 is 0.02.
        {"01062024", "00000000120000" "0199999999999x" "00000000000002" "00000000000000",
         "000000000000", "000000000060"},
        // Quoted 0.01: the largest quotients of two stored amounts.
        {"02062024", "00000000000000" "99999999999900" "00000000000000" "9999999999990p",
         "000000000001", "000000000001"},
    };
    for (const Case& k : cases) {
        auto q = quotation();
        q.op("CARREGA-DADOS").set(2, "ITEM-A").set(7, "F").set(8, "00005").set(15, k.date).set(31, "1");
        q.set(25, descriptions());
        q.run(LKPR0019, database());
        ASSERT_EQ(q.result(), "00000") << k.date;
        EXPECT_EQ(q.p(24).substr(0, 56), k.shares) << k.date;
        EXPECT_EQ(q.p(24).substr(56), std::string(84, '0')) << k.date;
        EXPECT_EQ(q.p(28), k.unit_value) << k.date;
        EXPECT_EQ(q.p(29), k.first_derived) << k.date;
    }
}

TEST_P(Items, QuotationFigureTooLargeLeavesEveryResult) {
    // Quoted 99,999,999.99 for 0.001: a unit value of 99,999,999,990.00 does
    // not fit its 10 integer digits. Nothing is written, not even the
    // quotation's own columns.
    auto q = quotation();
    q.op("CARREGA-DADOS").set(2, "ITEM-A").set(7, "F").set(8, "00005").set(15, "03062024").set(31, "1");
    q.set(25, descriptions());
    auto expected = q.snapshot();
    q.run(LKPR0019, database());
    expected[31] = "01599";
    EXPECT_EQ(q.snapshot(), expected);
    EXPECT_EQ(reported(), 0u);
}

ReaderCall guide() { return ReaderCall{18, 1, 10, 2, 2, 15, 8, 8, 8, 8, 10, 12, 10, 20, 20, 192}; }

TEST_P(Items, ImportGuide) {
    auto c = guide();
    c.op("CARREGA-DADOS").set(2, "I").set(3, "0000000042").set(4, "01").set(5, "03").set(6, "GUIA-1");
    c.run(LKPR0004, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(7), "05092023");
    EXPECT_EQ(c.p(8), "10092023");
    EXPECT_EQ(c.p(9), "15092023");
    EXPECT_EQ(c.p(10), "00000000");  // NULL date
    EXPECT_EQ(c.p(11), "G123      ");
    EXPECT_EQ(c.p(12), "000000001000");  // -10: unsigned
    EXPECT_EQ(c.p(13), "DESP      ");
    EXPECT_EQ(c.p(14), pad("SANTOS", 20));
    EXPECT_EQ(c.p(15), pad("ARMAZEM 1", 20));
    EXPECT_EQ(c.p(16).substr(0, 12), "00000001505p");  // -150.50 keeps its sign
    EXPECT_EQ(c.p(16).substr(12, 14 * 12), std::string(14 * 12, '0'));
    EXPECT_EQ(c.p(16).substr(15 * 12), "000000000725");

    auto init = guide();
    init.op("INICIALIZA").set(2, "I").set(3, "0000000042").set(4, "01").set(5, "03").set(6, "GUIA-1");
    auto expected = init.snapshot();
    init.run(LKPR0004, database());
    expected[16] = "00000";
    EXPECT_EQ(init.snapshot(), expected);

    auto missing = guide();
    missing.op("CARREGA-DADOS").set(2, "I").set(3, "0000000042").set(4, "01").set(5, "04").set(6, "GUIA-1");
    expected = missing.snapshot();
    missing.run(LKPR0004, database());
    expected[16] = "00003";
    EXPECT_EQ(missing.snapshot(), expected);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Items);

}  // namespace
}  // namespace erp::lkp::testing
