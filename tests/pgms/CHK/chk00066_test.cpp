// CHK00066: receiving-note duplicate checks, header reads, fiscal header and
// access-key lookup.
#include "pgms/common/receiving_note_calls.hpp"
#include "tests/pgms/LKP/reader_test.hpp"
#include "tests/support/record_call.hpp"

namespace erp::lkp::testing::chk00066_test {
namespace {

using erp::testing::changed_only;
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

// The arguments of CHK00066 before its RESULT-CODE, in its order.
struct Header {
    using Amount = pgms::NoteHeaderCall::Amount;

    Text<1> function;
    Num<10> note;
    Text<1> supplier_type;
    Num<5> supplier;
    Text<3> invoice_type, series;
    Text<10> invoice_number;
    Text<8> nature;
    Num<8> arrival_date, issue_date;
    Text<44> access_key;
    Text<5> document_code;
    Amount irrf, inss, csll, iss, pis, cofins, expense_1, expense_2, expense_3, freight, insurance;
    Text<20> short_name;
    Text<2> state;
    Text<30> city;
    Num<15> cnpj;
    Num<11> cpf;
    Text<1> person_type;
    Text<15> state_registration;
    Text<2> sintegra_model;
    Num<3> nfe_series;
};

struct NoteCall {
    Header h;
    Num<5> result;
    TailFields tail;

    void run() {
        pgms::call_note_header({.function = h.function, .note = h.note, .supplier_type = h.supplier_type,
                                .supplier = h.supplier, .invoice_type = h.invoice_type, .series = h.series,
                                .invoice_number = h.invoice_number, .nature = h.nature,
                                .arrival_date = h.arrival_date, .issue_date = h.issue_date,
                                .access_key = h.access_key, .document_code = h.document_code, .irrf = h.irrf,
                                .inss = h.inss, .csll = h.csll, .iss = h.iss, .pis = h.pis, .cofins = h.cofins,
                                .expense_1 = h.expense_1, .expense_2 = h.expense_2, .expense_3 = h.expense_3,
                                .freight = h.freight, .insurance = h.insurance, .short_name = h.short_name,
                                .state = h.state, .city = h.city, .cnpj = h.cnpj, .cpf = h.cpf,
                                .person_type = h.person_type, .state_registration = h.state_registration,
                                .sintegra_model = h.sintegra_model, .nfe_series = h.nfe_series,
                                .result = result, .tail = tail.views()});
    }
};

// Digits put as given, letters and blanks too.
template <class F>
void put(F& field, std::string_view bytes) {
    text_store(field.bytes(), bytes);
}

class ReceivingNotes : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    // A call with the supplier invoice of note 15 and its key; every other
    // argument '#' (a value the routine never writes), RESULT-CODE "99999".
    NoteCall call(char code, std::string_view note = "0000000015") const {
        NoteCall c;
        erp::testing::mark_all(c.h);
        put(c.h.function, std::string_view(&code, 1));
        put(c.h.note, note);
        put(c.h.supplier_type, "F");
        put(c.h.supplier, "00002");
        put(c.h.invoice_type, "NFE");
        put(c.h.series, "001");
        put(c.h.invoice_number, "123");
        put(c.h.access_key, std::string(44, '1'));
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
        put(c.h.invoice_number, k.invoice);
        put(c.h.access_key, k.key);
        const auto before = c;
        EXPECT_EQ(run(c), k.result) << k.code << ": " << k.why;
        EXPECT_TRUE(changed_only(before.h, c.h)) << k.why;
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
    put(c.h.invoice_number, "##########");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.h.arrival_date.view(), "31122024");  // day, month, year
    EXPECT_EQ(c.h.supplier_type.view(), "F");
    EXPECT_EQ(c.h.supplier.view(), "00002");
    EXPECT_EQ(c.h.invoice_number.view(), "123       ");
    EXPECT_EQ(c.h.short_name.view(), pad("FORN DOIS", 20));
    EXPECT_EQ(c.h.state.view(), "SP");
    EXPECT_EQ(c.h.city.view(), pad("SAO PAULO", 30));
    EXPECT_EQ(c.h.document_code.view(), "55   ");
    EXPECT_EQ(c.h.issue_date.view(), std::string(8, '#'));  // not named by code 3

    for (std::string_view missing : {"0000000022" /* no supplier */, "0000000099", "          "}) {
        auto m = call('3', missing);
        const auto before = m;
        EXPECT_EQ(run(m), "00347") << missing;
        EXPECT_EQ(m.h.short_name.view(), before.h.short_name.view());
    }
}

TEST_P(ReceivingNotes, LatestInvoiceDataOfTheSupplier) {
    auto c = call('4');
    put(c.h.invoice_type, "###");
    put(c.h.series, "###");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.h.invoice_type.view(), "NFE");  // note 15 received 31/12/2024, the latest
    EXPECT_EQ(c.h.nature.view(), "1102    ");

    auto none = call('4');
    put(none.h.supplier, "00055");
    EXPECT_EQ(run(none), "01669");
    EXPECT_EQ(none.h.nature.view(), std::string(8, '#'));
}

TEST_P(ReceivingNotes, WithheldTaxesAndCharges) {
    auto c = call('5');
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.h.irrf.view(), "000000001500");
    EXPECT_EQ(c.h.inss.view(), "000000000250");  // sign dropped
    EXPECT_EQ(c.h.freight.view(), "000000123456");  // 1234.567 cut, not rounded
    EXPECT_EQ(c.h.insurance.view(), "000000000000");  // NULL
    EXPECT_EQ(c.h.csll.view(), "000000000000");

    auto none = call('5', "0000000099");
    EXPECT_EQ(run(none), "00347");
    EXPECT_EQ(none.h.irrf.view(), std::string(12, '#'));
}

TEST_P(ReceivingNotes, SupplierUnlessBooked) {
    auto c = call('8', "0000000015");
    put(c.h.supplier_type, "#");
    put(c.h.supplier, "#####");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.h.supplier.view(), "00002");
    EXPECT_EQ(c.h.short_name.view(), pad("FORN DOIS", 20));

    auto booked = call('8', "0000000018");
    put(booked.h.supplier_type, "#");
    put(booked.h.supplier, "#####");
    EXPECT_EQ(run(booked), "00876");
    EXPECT_EQ(booked.h.supplier_type.view(), "#");
    EXPECT_EQ(booked.h.supplier.view(), "#####");
    EXPECT_EQ(booked.h.short_name.view(), std::string(20, '#'));

    auto missing = call('8', "0000000022");  // booked, but its supplier is missing
    EXPECT_EQ(run(missing), "00347");
}

TEST_P(ReceivingNotes, FiscalHeader) {
    auto c = call('A', "0000000015");
    const std::string hash(10, '#');  // only the note given: the supplier and the invoice marked
    put(c.h.supplier_type, hash);
    put(c.h.supplier, hash);
    put(c.h.invoice_type, hash);
    put(c.h.series, hash);
    put(c.h.invoice_number, hash);
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.h.issue_date.view(), "30122024");
    EXPECT_EQ(c.h.access_key.view(), kKey15);
    EXPECT_EQ(c.h.cnpj.view(), "123456780001990");
    EXPECT_EQ(c.h.cpf.view(), "00000000000");
    EXPECT_EQ(c.h.person_type.view(), "J");
    EXPECT_EQ(c.h.state_registration.view(), pad("110042490114", 15));
    EXPECT_EQ(c.h.sintegra_model.view(), "55");
    EXPECT_EQ(c.h.nfe_series.view(), "001");
    EXPECT_EQ(c.h.city.view(), std::string(30, '#'));  // the city is code 3's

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
            EXPECT_TRUE(changed_only(before.h, m.h)) << k.code << " " << k.note;
        }
    }
}

TEST_P(ReceivingNotes, NoteOfAnAccessKey) {
    auto c = call('0', "##########");
    put(c.h.access_key, std::string(44, '7'));
    EXPECT_EQ(run(c), "00000");  // note 17 has no series row: found by its key all the same
    EXPECT_EQ(c.h.note.view(), "0000000017");
    EXPECT_EQ(c.h.invoice_number.view(), "17        ");

    auto other_unit = call('0', "##########");
    other_unit.tail.unit.set("UNID02");
    put(other_unit.h.access_key, std::string(44, '2'));  // note 16's key, of UNID01
    EXPECT_EQ(run(other_unit), "02141");
    EXPECT_EQ(other_unit.h.note.view(), "##########");
}

TEST_P(ReceivingNotes, KeysAndCodes) {
    // A quote in a key stays data; letters in a digits key are refused
    // before any statement; an unknown code reads nothing.
    auto quoted = call('6');
    put(quoted.h.access_key, "1' OR '1' = '1");
    EXPECT_EQ(run(quoted), "00000");

    auto letters = call('3', "00000001AB");
    put(letters.h.short_name, "####");
    const auto before = letters;
    EXPECT_EQ(run(letters), "01599");
    EXPECT_EQ(letters.h.short_name.view(), before.h.short_name.view());

    auto supplier_letters = call('1');
    put(supplier_letters.h.supplier, "0000X");
    EXPECT_EQ(run(supplier_letters), "01599");

    for (char code : {'B', 'a', ' '}) {
        auto u = call(code);
        put(u.result, "12345");
        const auto snap = u;
        EXPECT_EQ(run(u), "00000") << code;
        EXPECT_TRUE(changed_only(snap.h, u.h)) << code;
    }
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingNotes);

}  // namespace
}  // namespace erp::lkp::testing
