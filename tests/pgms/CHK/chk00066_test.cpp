// CHK00066: receiving-note duplicate checks, header reads, fiscal header and
// access-key lookup.
#include "routines/CHK/CHK00066.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::chk00066_test {
namespace {

constexpr std::string_view CHK00066 = routines::CHK00066;

const std::string kKey15(44, '1');
const std::string kKeyBlank(44, ' ');
const std::string kKey17(44, '7');
const std::string kKeyUnknown(44, '9');

// Notes of company 01: 15 and 16 of UNID01 (15 with supplier invoice
// "123" plus blanks, 16 the same invoice on "0000000123"), 20 of UNID02 with
// note 15's key, a note whose series is not registered (17), one booked in
// accounting (18), a return note (19), one of own issue (21), one whose
// supplier is missing (22), a note with a blank key (23).
const char* const kFixture = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_ESTADO, AEMPR_CIDADE) VALUES ('F', '00002', '123456780001990', '00000000000', 'J', 'FORN DOIS', '110042490114', 'SP', 'SAO PAULO');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA) VALUES ('01', 'UNID01  ', 'NFE', '55   ', '1', '1', '55');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA) VALUES ('01', 'UNID01  ', 'DEV', '55   ', '4', '0', '55');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA) VALUES ('01', 'UNID01  ', 'PRO', '01   ', '1', '0', '01');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA) VALUES ('001', '001', '1  ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_NAT_OPER, ANRMC_DATA_CHE, ANRMC_DATA_EMISSAO, ANRMC_CHAVE_NFE, ANRMC_FLAG_CTB, ANRMC_VALOR_IRRF, ANRMC_VALOR_INSS, ANRMC_VALOR_FRETE, ANRMC_VALOR_SEGURO) VALUES
  ('01', 'UNID01  ', '0000000015', 'F', '00002', 'NFE', '001', '123       ', '1102    ', '20241231', '20241230', '11111111111111111111111111111111111111111111', 'N', 15.00, -2.50, 1234.567, NULL);
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_NAT_OPER, ANRMC_DATA_CHE, ANRMC_CHAVE_NFE) VALUES
  ('01', 'UNID01  ', '0000000016', 'F', '00002', 'NFE', '001', '0000000123', '1101    ', '20240110', '22222222222222222222222222222222222222222222');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_CHAVE_NFE) VALUES
  ('01', 'UNID02  ', '0000000020', 'F', '00002', 'NFE', '001', '555       ', '20240305', '11111111111111111111111111111111111111111111');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_CHAVE_NFE) VALUES
  ('01', 'UNID01  ', '0000000017', 'F', '00002', 'NFE', '999', '17        ', '20240101', '77777777777777777777777777777777777777777777');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_FLAG_CTB) VALUES
  ('01', 'UNID01  ', '0000000018', 'F', '00002', 'NFE', '001', '18        ', '20240101', 'S');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE) VALUES
  ('01', 'UNID01  ', '0000000019', 'F', '00002', 'DEV', '001', '19        ', '20240101');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE) VALUES
  ('01', 'UNID01  ', '0000000021', 'F', '00002', 'PRO', '001', '21        ', '20240101');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_FLAG_CTB) VALUES
  ('01', 'UNID01  ', '0000000022', 'F', '00077', 'NFE', '001', '22        ', '20240101', 'S');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_CHAVE_NFE) VALUES
  ('01', 'UNID01  ', '0000000023', 'F', '00077', 'NFE', '001', '23        ', '20230101', '                                            ');
)SQL";

const std::vector<std::size_t> kWidths = {1,  10, 1,  5,  3,  3,  10, 8,  8,  8,  44,
                                          5,  12, 12, 12, 12, 12, 12, 12, 12, 12, 12,
                                          12, 20, 2,  30, 15, 11, 1,  15, 2,  3};

class ReceivingNotes : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    // A call with the supplier invoice of note 15 and its key.
    static ReaderCall call(char code, std::string_view note = "0000000015") {
        ReaderCall c(kWidths, true);
        c.set(1, std::string(1, code)).set(2, note).set(3, "F").set(4, "00002").set(5, "NFE");
        c.set(6, "001").set(7, "123").set(11, std::string(44, '1'));
        return c;
    }
    std::string run(ReaderCall& c) {
        c.run(CHK00066, database());
        return c.result();
    }
};

TEST_P(ReceivingNotes, DuplicateChecks) {
    struct Case {
        char code;
        std::string_view note, invoice, key;
        std::string_view result;
        const char* why;
    };
    const Case cases[] = {
        {'1', "0000000015", "123", kKey15, "00000", "the edited note itself does not count"},
        {'1', "0000000000", "123", kKey15, "00276", "note 0 acts as code 7"},
        {'7', "0000000015", "123", kKey15, "00276", "any note"},
        {'1', "0000000016", "123", kKey15, "00276", "note 15 holds it"},
        {'1', "0000000015", "0000000123", kKey15, "00276", "note 16 holds the zero-padded one"},
        {'7', "0000000015", "555", kKey15, "00000", "another unit's invoice"},
        {'1', "0000000015", "124", kKey15, "00000", "no such invoice"},
        {'2', "0000000015", "123", kKey15, "01454", "the key on note 20 of another unit"},
        {'2', "0000000017", "123", kKey17, "00000", "the edited note's own key"},
        {'6', "0000000017", "123", kKey17, "01970", "finds the note itself"},
        {'6', "0000000017", "123", kKeyUnknown, "00000", "unknown key"},
        {'2', "0000000015", "123", kKeyBlank, "01454", "a blank key is data"},
    };
    for (const Case& k : cases) {
        auto c = call(k.code, k.note);
        c.set(7, k.invoice).set(11, k.key);
        const auto before = c.snapshot();
        EXPECT_EQ(run(c), k.result) << k.code << ": " << k.why;
        for (std::size_t n = 1; n <= kWidths.size(); ++n) EXPECT_EQ(c.p(n), before[n - 1]) << k.why;
    }
    EXPECT_EQ(reported(), 0u);
}

TEST_P(ReceivingNotes, FailedDuplicateCheckIsNotANo) {
    ASSERT_EQ(database().exec("DROP TABLE ADMANRMC"), "");
    for (char code : {'1', '7', '2', '6'}) {
        auto c = call(code, "0000000099");
        EXPECT_EQ(run(c), "01599") << code;
    }
    EXPECT_GE(reported(), 4u);
}

TEST_P(ReceivingNotes, Summary) {
    auto c = call('3');
    c.set(7, "##########");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.p(9), "31122024");  // day, month, year
    EXPECT_EQ(c.p(3), "F");
    EXPECT_EQ(c.p(4), "00002");
    EXPECT_EQ(c.p(7), "123       ");
    EXPECT_EQ(c.p(24), pad("FORN DOIS", 20));
    EXPECT_EQ(c.p(25), "SP");
    EXPECT_EQ(c.p(26), pad("SAO PAULO", 30));
    EXPECT_EQ(c.p(12), "55   ");
    EXPECT_EQ(c.p(10), std::string(8, '#'));  // not named by code 3

    for (std::string_view missing : {"0000000022" /* no supplier */, "0000000099", "          "}) {
        auto m = call('3', missing);
        const auto before = m.snapshot();
        EXPECT_EQ(run(m), "00347") << missing;
        EXPECT_EQ(m.p(24), before[23]);
    }
}

TEST_P(ReceivingNotes, LatestInvoiceDataOfTheSupplier) {
    auto c = call('4');
    c.set(5, "###").set(6, "###");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.p(5), "NFE");  // note 15 received 31/12/2024, the latest
    EXPECT_EQ(c.p(8), "1102    ");

    auto none = call('4');
    none.set(4, "00055");
    EXPECT_EQ(run(none), "01669");
    EXPECT_EQ(none.p(8), std::string(8, '#'));
}

TEST_P(ReceivingNotes, WithheldTaxesAndCharges) {
    auto c = call('5');
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.p(13), "000000001500");
    EXPECT_EQ(c.p(14), "000000000250");  // sign dropped
    EXPECT_EQ(c.p(22), "000000123456");  // 1234.567 cut, not rounded
    EXPECT_EQ(c.p(23), "000000000000");  // NULL
    EXPECT_EQ(c.p(15), "000000000000");

    auto none = call('5', "0000000099");
    EXPECT_EQ(run(none), "00347");
    EXPECT_EQ(none.p(13), std::string(12, '#'));
}

TEST_P(ReceivingNotes, SupplierUnlessBooked) {
    auto c = call('8', "0000000015");
    c.set(3, "#").set(4, "#####");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.p(4), "00002");
    EXPECT_EQ(c.p(24), pad("FORN DOIS", 20));

    auto booked = call('8', "0000000018");
    booked.set(3, "#").set(4, "#####");
    EXPECT_EQ(run(booked), "00876");
    EXPECT_EQ(booked.p(3), "#");
    EXPECT_EQ(booked.p(4), "#####");
    EXPECT_EQ(booked.p(24), std::string(20, '#'));

    auto missing = call('8', "0000000022");  // booked, but its supplier is missing
    EXPECT_EQ(run(missing), "00347");
}

TEST_P(ReceivingNotes, FiscalHeader) {
    auto c = call('A', "0000000015");
    for (std::size_t n = 3; n <= 7; ++n) c.set(n, std::string(10, '#'));
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.p(10), "30122024");
    EXPECT_EQ(c.p(11), kKey15);
    EXPECT_EQ(c.p(27), "123456780001990");
    EXPECT_EQ(c.p(28), "00000000000");
    EXPECT_EQ(c.p(29), "J");
    EXPECT_EQ(c.p(30), pad("110042490114", 15));
    EXPECT_EQ(c.p(31), "55");
    EXPECT_EQ(c.p(32), "001");
    EXPECT_EQ(c.p(26), std::string(30, '#'));  // the city is code 3's

    struct Case {
        char code;
        std::string_view note, result;
    };
    const Case cases[] = {
        {'9', "0000000015", "00000"}, {'9', "0000000019", "02084"}, {'A', "0000000019", "00000"},
        {'9', "0000000021", "02085"}, {'A', "0000000021", "00000"}, {'9', "0000000017", "00347"},
        {'A', "0000000017", "00347"}, {'A', "0000000099", "00347"},
    };
    for (const Case& k : cases) {
        auto m = call(k.code, k.note);
        const auto before = m.snapshot();
        EXPECT_EQ(run(m), k.result) << k.code << " " << k.note;
        if (k.result != "00000") {
            for (std::size_t n = 1; n <= kWidths.size(); ++n) EXPECT_EQ(m.p(n), before[n - 1]);
        }
    }
}

TEST_P(ReceivingNotes, NoteOfAnAccessKey) {
    auto c = call('0', "##########");
    c.set(11, std::string(44, '7'));
    EXPECT_EQ(run(c), "00000");  // note 17 has no series row: found by its key all the same
    EXPECT_EQ(c.p(2), "0000000017");
    EXPECT_EQ(c.p(7), "17        ");

    auto other_unit = call('0', "##########");
    other_unit.unit() = "UNID02  ";
    other_unit.set(11, std::string(44, '2'));  // note 16's key, of UNID01
    EXPECT_EQ(run(other_unit), "02141");
    EXPECT_EQ(other_unit.p(2), "##########");
}

TEST_P(ReceivingNotes, KeysAndCodes) {
    // A quote in a key stays data; letters in a digits key are refused
    // before any statement; an unknown code reads nothing.
    auto quoted = call('6');
    quoted.set(11, "1' OR '1' = '1");
    EXPECT_EQ(run(quoted), "00000");

    auto letters = call('3', "00000001AB");
    letters.set(24, "####");
    const auto before = letters.snapshot();
    EXPECT_EQ(run(letters), "01599");
    EXPECT_EQ(letters.p(24), before[23]);

    auto supplier_letters = call('1');
    supplier_letters.set(4, "0000X");
    EXPECT_EQ(run(supplier_letters), "01599");

    for (char code : {'B', 'a', ' '}) {
        auto u = call(code);
        u.result() = "12345";
        const auto snap = u.snapshot();
        EXPECT_EQ(run(u), "00000") << code;
        for (std::size_t n = 1; n <= kWidths.size(); ++n) EXPECT_EQ(u.p(n), snap[n - 1]);
    }
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingNotes);

}  // namespace
}  // namespace erp::lkp::testing
