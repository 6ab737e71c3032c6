// CHK00155: invoice reads by number and lookups by customer, receiving note
// and access key.
#include "pgms/common/invoice_header_call.hpp"
#include "tests/pgms/LKP/reader_test.hpp"
#include "tests/support/record_call.hpp"

namespace erp::lkp::testing::chk00155_test {
namespace {

using erp::testing::changed_only;
using erp::testing::put;
using erp::testing::TailFields;
using F = pgms::InvoiceHeaderFields;

const std::string kKey57(44, '5');

// Customer C/00001 with exit invoices 30 (January), 41 and 57 (both on
// 10/03/2024), an entry invoice 41 of April carrying receiving note 15; a
// cancelled invoice (60), one neither printed nor sent (61), one only
// changed (62), one whose customer is missing (63), one whose operation type
// is not registered (64); invoice 57 refers to note 15, a reference to note
// 16 names an invoice that does not exist.
const char* const kFixture = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST) VALUES ('C', '00001', '123456780001990', '00000000000', 'J', 'CLIENTE UM', '110042490114');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO) VALUES ('01', 'UNID01  ', '510', '55');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA) VALUES ('001', '007', '1  ');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TOT_NOTA, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_CHAVE_NFE, ANFCD_CONTROLE, ANFCD_SELO, ANFCD_LOCALIZACAO, ANFCD_FLAG_CTB, ANFCD_NUM_NRM) VALUES
  ('01', 'UNID01  ', 'S', '0000000030', 'C', '00001', '20240105', 10.00, 'I', 'P', '510', '001', 'SP', NULL, '0000000001', 'SELO-30', NULL, 'N', NULL);
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TOT_NOTA, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_CHAVE_NFE, ANFCD_CONTROLE, ANFCD_SELO) VALUES
  ('01', 'UNID01  ', 'S', '0000000041', 'C', '00001', '20240310', 100.00, 'I', 'P', '510', '001', 'SP', NULL, '0000000041', 'SELO-S41');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TOT_NOTA, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_CHAVE_NFE, ANFCD_CONTROLE, ANFCD_SELO, ANFCD_LOCALIZACAO, ANFCD_FLAG_CTB, ANFCD_NUM_NRM) VALUES
  ('01', 'UNID01  ', 'S', '0000000057', 'C', '00001', '20240310', 250.75, 'K', 'P', '510', '001', 'SP', '55555555555555555555555555555555555555555555', '0000000057', 'SELO-57', 'PRATELEIRA', 'S', '0000000000');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TOT_NOTA, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_CONTROLE, ANFCD_SELO, ANFCD_NUM_NRM) VALUES
  ('01', 'UNID01  ', 'E', '0000000041', 'C', '00001', '20240401', 999.00, 'K', 'P', '0000004141', 'SELO-E41', '0000000015');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_TIPO_OPER, ANFCD_SERIE_NF) VALUES
  ('01', 'UNID01  ', 'S', '0000000060', 'C', '00001', '20230101', 'C', 'C', '510', '001');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_TIPO_OPER, ANFCD_SERIE_NF) VALUES
  ('01', 'UNID01  ', 'S', '0000000061', 'C', '00001', '20230101', ' ', ' ', '510', '001');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_TIPO_OPER, ANFCD_SERIE_NF) VALUES
  ('01', 'UNID01  ', 'S', '0000000062', 'C', '00001', '20230101', 'I', 'A', '510', '001');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_TIPO_OPER, ANFCD_SERIE_NF) VALUES
  ('01', 'UNID01  ', 'S', '0000000063', 'C', '00099', '20230101', 'I', 'P', '510', '001');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_TIPO_OPER, ANFCD_SERIE_NF) VALUES
  ('01', 'UNID01  ', 'S', '0000000064', 'C', '00001', '20230101', 'I', 'P', 'XXX', '001');
INSERT INTO VNDANFRF VALUES ('01', 'UNID01  ', 'S', '0000000057', 'N', '0000000015');
INSERT INTO VNDANFRF VALUES ('01', 'UNID01  ', 'S', '0000000099', 'N', '0000000016');
)SQL";

// One call: the function, the invoice's type and number given, every
// other argument '#' (a value the routine never writes) until a case sets
// it, RESULT-CODE as passed in.
struct InvoiceCall {
    Text<1> function;
    F f;
    Num<5> result;
    TailFields tail;

    void run() { pgms::call_invoice_header(f.call(function, result, tail.views())); }
};

class Invoices : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    InvoiceCall call(char code, std::string_view type, std::string_view number,
                     std::string_view passed = "00000") const {
        InvoiceCall c;
        erp::testing::mark_all(c.f);
        put(c.function, std::string_view(&code, 1));
        put(c.f.type, type);
        put(c.f.number, number);
        put(c.result, passed);
        c.tail = erp::testing::tail_on(database(), kCompany, kUnit);
        return c;
    }
    static std::string run(InvoiceCall& c) {
        c.run();
        return c.result.str();
    }
    // Every argument but RESULT-CODE as in `before`, except those named.
    template <class... M>
    static void unchanged_but(const InvoiceCall& c, const InvoiceCall& before, const char* why, M F::*... written) {
        EXPECT_EQ(c.function.view(), before.function.view()) << why;
        EXPECT_TRUE(changed_only(before.f, c.f, written...)) << why;
    }
};

TEST_P(Invoices, ControlNumberAndSeal) {
    auto blank_type = call('1', " ", "0000000057", "00777");
    const auto before = blank_type;
    EXPECT_EQ(run(blank_type), "00777");  // a code passed in survives a success
    EXPECT_EQ(blank_type.f.control_number.view(), "0000000057");
    EXPECT_EQ(blank_type.f.seal.view(), pad("SELO-57", 12));
    unchanged_but(blank_type, before, "code 1", &F::control_number, &F::seal);

    auto entry = call('1', "E", "0000000041");
    EXPECT_EQ(run(entry), "00000");
    EXPECT_EQ(entry.f.seal.view(), pad("SELO-E41", 12));

    auto missing = call('1', "S", "0000000099");
    EXPECT_EQ(run(missing), "00459");
    EXPECT_EQ(missing.f.control_number.view(), "0000000000");
    EXPECT_EQ(missing.f.seal.view(), std::string(12, ' '));
}

TEST_P(Invoices, Status) {
    auto cancelled = call('2', "S", "0000000060");
    EXPECT_EQ(run(cancelled), "01204");
    EXPECT_EQ(cancelled.f.status.view(), "C");

    auto confirmed = call('2', "S", "0000000057", "00123");
    EXPECT_EQ(run(confirmed), "00123");
    EXPECT_EQ(confirmed.f.status.view(), "K");

    auto missing = call('2', "S", "0000000099");
    EXPECT_EQ(run(missing), "00459");
    EXPECT_EQ(missing.f.status.view(), "#");
}

TEST_P(Invoices, HeaderAndElectronicInvoice) {
    auto header = call('4', "S", "0000000057");
    const auto before = header;
    EXPECT_EQ(run(header), "00000");
    EXPECT_EQ(header.f.party_type.view(), "C");
    EXPECT_EQ(header.f.party.view(), "00001");
    EXPECT_EQ(header.f.status.view(), "K");
    EXPECT_EQ(header.f.issue_date.view(), "10032024");
    EXPECT_EQ(header.f.location.view(), pad("PRATELEIRA", 10));
    EXPECT_EQ(header.f.nfe_status.view(), "P");
    EXPECT_EQ(header.f.accounting_flag.view(), "S");
    EXPECT_EQ(header.f.receiving_note.view(), "0000000000");
    EXPECT_EQ(header.f.party_name.view(), pad("CLIENTE UM", 20));
    unchanged_but(header, before, "code 4", &F::party_type, &F::party, &F::party_name, &F::status, &F::nfe_status,
                  &F::accounting_flag, &F::issue_date, &F::location, &F::receiving_note);

    auto nfe = call('5', "S", "0000000057");
    const auto nfe_before = nfe;
    EXPECT_EQ(run(nfe), "00000");
    EXPECT_EQ(nfe.f.operation_type.view(), "510");
    EXPECT_EQ(nfe.f.series.view(), "001");
    EXPECT_EQ(nfe.f.state.view(), "SP");
    EXPECT_EQ(nfe.f.access_key.view(), kKey57);
    EXPECT_EQ(nfe.f.party_cnpj.view(), "123456780001990");
    EXPECT_EQ(nfe.f.model.view(), "55");
    EXPECT_EQ(nfe.f.nfe_series.view(), "007");
    unchanged_but(nfe, nfe_before, "code 5", &F::party_type, &F::party, &F::party_cnpj, &F::party_cpf,
                  &F::party_tax_id_kind, &F::state_registration, &F::party_name, &F::status, &F::nfe_status,
                  &F::operation_type, &F::series, &F::state, &F::access_key, &F::issue_date, &F::model,
                  &F::nfe_series);

    struct Case {
        char code;
        std::string_view number, result;
        const char* why;
    };
    const Case refused[] = {
        {'5', "0000000061", "01710", "status blank is tested first"},
        {'5', "0000000062", "01711", "only changed"},
        {'5', "0000000064", "00374", "operation type not registered"},
        {'4', "0000000063", "00374", "customer missing"},
        {'5', "0000000099", "00374", "no invoice"},
        {'4', "          ", "00374", "a blank number finds nothing"},
    };
    for (const Case& k : refused) {
        auto c = call(k.code, "S", k.number);
        const auto snap = c;
        EXPECT_EQ(run(c), k.result) << k.why;
        unchanged_but(c, snap, k.why);
    }
    auto changed = call('4', "S", "0000000062");
    EXPECT_EQ(run(changed), "00000");
    EXPECT_EQ(changed.f.nfe_status.view(), "A");
}

TEST_P(Invoices, LastSaleToACustomer) {
    auto c = call('3', "#", "##########", "00042");
    put(c.f.party_type, "C");
    put(c.f.party, "00001");
    EXPECT_EQ(run(c), "00042");
    EXPECT_EQ(c.f.issue_date.view(), "10032024");
    EXPECT_EQ(c.f.total.view(), "000000025075");  // invoice 57, the highest number of the date

    auto none = call('3', "#", "##########");
    put(none.f.party_type, "C");
    put(none.f.party, "00002");
    EXPECT_EQ(run(none), "00000");
    EXPECT_EQ(none.f.issue_date.view(), "00000000");
    EXPECT_EQ(none.f.total.view(), "000000000000");
}

TEST_P(Invoices, LookupsByNoteAndKey) {
    auto entry = call('6', "#", "##########");
    put(entry.f.receiving_note, "0000000015");
    EXPECT_EQ(run(entry), "00000");
    EXPECT_EQ(entry.f.type.view(), "E");
    EXPECT_EQ(entry.f.number.view(), "0000000041");

    auto referring = call('7', "#", "##########");
    put(referring.f.receiving_note, "0000000015");
    EXPECT_EQ(run(referring), "00000");
    EXPECT_EQ(referring.f.number.view(), "0000000057");
    EXPECT_EQ(referring.f.status.view(), "K");
    EXPECT_EQ(referring.f.nfe_status.view(), "P");

    for (char code : {'6', '7'}) {
        auto none = call(code, "#", "##########");
        put(none.f.receiving_note, "0000000016");  // no entry invoice; its reference names no invoice
        const auto before = none;
        EXPECT_EQ(run(none), "00003") << code;
        unchanged_but(none, before, "not found");
    }

    auto by_key = call('8', "#", "##########");
    put(by_key.f.access_key, kKey57);
    EXPECT_EQ(run(by_key), "00000");
    EXPECT_EQ(by_key.f.number.view(), "0000000057");
    EXPECT_EQ(by_key.f.operation_type.view(), "510");

    auto other_unit = call('8', "#", "##########");
    other_unit.tail.unit.set("UNID02");
    put(other_unit.f.access_key, kKey57);
    EXPECT_EQ(run(other_unit), "02142");
    EXPECT_EQ(other_unit.f.number.view(), "##########");
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Invoices, CodesAndKeys) {
    for (char code : {'9', '0', ' '}) {
        auto c = call(code, "S", "0000000057", "00321");
        const auto before = c;
        EXPECT_EQ(run(c), "00321") << code;
        unchanged_but(c, before, "unknown code");
    }
    auto letters = call('4', "S", "00000000AB");
    const auto before = letters;
    EXPECT_EQ(run(letters), "01599");
    unchanged_but(letters, before, "letters in a digits key");

    auto quote = call('8', "S", "0000000057");
    put(quote.f.access_key, "' OR ANFCD_EMPRESA <> '");
    EXPECT_EQ(run(quote), "02142");
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Invoices);

}  // namespace
}  // namespace erp::lkp::testing
