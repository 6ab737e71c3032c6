// CHK00066: receiving-note duplicate checks, header reads, fiscal header and
// access-key lookup.
#include "pgms/common/receiving_note_calls.hpp"
#include "tests/pgms/LKP/reader_test.hpp"
#include "tests/support/record_call.hpp"

namespace erp::lkp::testing::chk00066_test {
namespace {

using erp::testing::changed_only;
using erp::testing::put;
using erp::testing::TailFields;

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

// One call: the function and the note, the other arguments of CHK00066 by
// name, RESULT-CODE and the session tail.
struct NoteCall {
    Text<1> function;
    Num<10> note;
    pgms::NoteHeaderFields f;
    Num<5> result;
    TailFields tail;

    void run() { pgms::call_note_header(f.call(function, note, result, tail.views())); }
};

// No argument before RESULT-CODE changed since `before`.
::testing::AssertionResult unchanged(const NoteCall& before, const NoteCall& after) {
    if (after.function.view() != before.function.view()) return ::testing::AssertionFailure() << "the function changed";
    if (after.note.view() != before.note.view()) return ::testing::AssertionFailure() << "the note changed";
    return changed_only(before.f, after.f);
}

class ReceivingNotes : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    // A call with the supplier invoice of note 15 and its key; every other
    // argument '#' (a value the routine never writes), RESULT-CODE "99999".
    NoteCall call(char code, std::string_view note = "0000000015") const {
        NoteCall c;
        erp::testing::mark_all(c.f);
        put(c.function, std::string_view(&code, 1));
        put(c.note, note);
        put(c.f.supplier_type, "F");
        put(c.f.supplier, "00002");
        put(c.f.invoice_type, "NFE");
        put(c.f.series, "001");
        put(c.f.invoice_number, "123");
        put(c.f.access_key, std::string(44, '1'));
        c.result.set(Decimal(99999));
        c.tail = erp::testing::tail_on(database(), kCompany, kUnit);
        return c;
    }
    static std::string run(NoteCall& c) {
        c.run();
        return c.result.str();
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
        put(c.f.invoice_number, k.invoice);
        put(c.f.access_key, k.key);
        const auto before = c;
        EXPECT_EQ(run(c), k.result) << k.code << ": " << k.why;
        EXPECT_TRUE(unchanged(before, c)) << k.why;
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
    put(c.f.invoice_number, "##########");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.f.arrival_date.view(), "31122024");  // day, month, year
    EXPECT_EQ(c.f.supplier_type.view(), "F");
    EXPECT_EQ(c.f.supplier.view(), "00002");
    EXPECT_EQ(c.f.invoice_number.view(), "123       ");
    EXPECT_EQ(c.f.short_name.view(), pad("FORN DOIS", 20));
    EXPECT_EQ(c.f.state.view(), "SP");
    EXPECT_EQ(c.f.city.view(), pad("SAO PAULO", 30));
    EXPECT_EQ(c.f.document_code.view(), "55   ");
    EXPECT_EQ(c.f.issue_date.view(), std::string(8, '#'));  // not named by code 3

    for (std::string_view missing : {"0000000022" /* no supplier */, "0000000099", "          "}) {
        auto m = call('3', missing);
        const auto before = m;
        EXPECT_EQ(run(m), "00347") << missing;
        EXPECT_EQ(m.f.short_name.view(), before.f.short_name.view());
    }
}

TEST_P(ReceivingNotes, LatestInvoiceDataOfTheSupplier) {
    auto c = call('4');
    put(c.f.invoice_type, "###");
    put(c.f.series, "###");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.f.invoice_type.view(), "NFE");  // note 15 received 31/12/2024, the latest
    EXPECT_EQ(c.f.nature.view(), "1102    ");

    auto none = call('4');
    put(none.f.supplier, "00055");
    EXPECT_EQ(run(none), "01669");
    EXPECT_EQ(none.f.nature.view(), std::string(8, '#'));
}

TEST_P(ReceivingNotes, WithheldTaxesAndCharges) {
    auto c = call('5');
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.f.irrf.view(), "000000001500");
    EXPECT_EQ(c.f.inss.view(), "000000000250");  // sign dropped
    EXPECT_EQ(c.f.freight.view(), "000000123456");  // 1234.567 cut, not rounded
    EXPECT_EQ(c.f.insurance.view(), "000000000000");  // NULL
    EXPECT_EQ(c.f.csll.view(), "000000000000");

    auto none = call('5', "0000000099");
    EXPECT_EQ(run(none), "00347");
    EXPECT_EQ(none.f.irrf.view(), std::string(12, '#'));
}

TEST_P(ReceivingNotes, SupplierUnlessBooked) {
    auto c = call('8', "0000000015");
    put(c.f.supplier_type, "#");
    put(c.f.supplier, "#####");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.f.supplier.view(), "00002");
    EXPECT_EQ(c.f.short_name.view(), pad("FORN DOIS", 20));

    auto booked = call('8', "0000000018");
    put(booked.f.supplier_type, "#");
    put(booked.f.supplier, "#####");
    EXPECT_EQ(run(booked), "00876");
    EXPECT_EQ(booked.f.supplier_type.view(), "#");
    EXPECT_EQ(booked.f.supplier.view(), "#####");
    EXPECT_EQ(booked.f.short_name.view(), std::string(20, '#'));

    auto missing = call('8', "0000000022");  // booked, but its supplier is missing
    EXPECT_EQ(run(missing), "00347");
}

TEST_P(ReceivingNotes, FiscalHeader) {
    auto c = call('A', "0000000015");
    const std::string hash(10, '#');  // only the note given: the supplier and the invoice marked
    put(c.f.supplier_type, hash);
    put(c.f.supplier, hash);
    put(c.f.invoice_type, hash);
    put(c.f.series, hash);
    put(c.f.invoice_number, hash);
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.f.issue_date.view(), "30122024");
    EXPECT_EQ(c.f.access_key.view(), kKey15);
    EXPECT_EQ(c.f.cnpj.view(), "123456780001990");
    EXPECT_EQ(c.f.cpf.view(), "00000000000");
    EXPECT_EQ(c.f.person_type.view(), "J");
    EXPECT_EQ(c.f.state_registration.view(), pad("110042490114", 15));
    EXPECT_EQ(c.f.sintegra_model.view(), "55");
    EXPECT_EQ(c.f.nfe_series.view(), "001");
    EXPECT_EQ(c.f.city.view(), std::string(30, '#'));  // the city is code 3's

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
        const auto before = m;
        EXPECT_EQ(run(m), k.result) << k.code << " " << k.note;
        if (k.result != "00000") {
            EXPECT_TRUE(unchanged(before, m)) << k.code << " " << k.note;
        }
    }
}

TEST_P(ReceivingNotes, NoteOfAnAccessKey) {
    auto c = call('0', "##########");
    put(c.f.access_key, std::string(44, '7'));
    EXPECT_EQ(run(c), "00000");  // note 17 has no series row: found by its key all the same
    EXPECT_EQ(c.note.view(), "0000000017");
    EXPECT_EQ(c.f.invoice_number.view(), "17        ");

    auto other_unit = call('0', "##########");
    other_unit.tail.unit.set("UNID02");
    put(other_unit.f.access_key, std::string(44, '2'));  // note 16's key, of UNID01
    EXPECT_EQ(run(other_unit), "02141");
    EXPECT_EQ(other_unit.note.view(), "##########");
}

TEST_P(ReceivingNotes, KeysAndCodes) {
    // A quote in a key stays data; letters in a digits key are refused
    // before any statement; an unknown code reads nothing.
    auto quoted = call('6');
    put(quoted.f.access_key, "1' OR '1' = '1");
    EXPECT_EQ(run(quoted), "00000");

    auto letters = call('3', "00000001AB");
    put(letters.f.short_name, "####");
    const auto before = letters;
    EXPECT_EQ(run(letters), "01599");
    EXPECT_EQ(letters.f.short_name.view(), before.f.short_name.view());

    auto supplier_letters = call('1');
    put(supplier_letters.f.supplier, "0000X");
    EXPECT_EQ(run(supplier_letters), "01599");

    for (char code : {'B', 'a', ' '}) {
        auto u = call(code);
        put(u.result, "12345");
        const auto snap = u;
        EXPECT_EQ(run(u), "00000") << code;
        EXPECT_TRUE(unchanged(snap, u)) << code;
    }
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingNotes);

}  // namespace
}  // namespace erp::lkp::testing
