// CHK00155: invoice reads by number and lookups by customer, receiving note
// and access key.
#include <algorithm>

#include "routines/CHK/CHK00155.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::chk00155_test {
namespace {

constexpr std::string_view CHK00155 = routines::CHK00155;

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

const std::vector<std::size_t> kWidths = {1, 1, 10, 1, 5, 15, 11, 1, 15, 20, 1, 1, 1,
                                          3, 3, 2, 44, 8, 10, 10, 12, 12, 2, 3, 10};

class Invoices : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    static ReaderCall call(char code, std::string_view type, std::string_view number,
                           std::string_view passed = "00000") {
        ReaderCall c(kWidths, true);
        c.set(1, std::string(1, code)).set(2, type).set(3, number);
        c.result() = std::string(passed);
        return c;
    }
    std::string run(ReaderCall& c) {
        c.run(CHK00155, database());
        return c.result();
    }
    // Every parameter but RESULT-CODE as in the snapshot, except those listed.
    static void unchanged_but(ReaderCall& c, const std::vector<std::string>& before,
                              std::initializer_list<std::size_t> written, const char* why) {
        for (std::size_t n = 1; n <= kWidths.size(); ++n)
            if (std::find(written.begin(), written.end(), n) == written.end()) {
                EXPECT_EQ(c.p(n), before[n - 1]) << why << ": parameter " << n;
            }
    }
};

TEST_P(Invoices, ControlNumberAndSeal) {
    auto blank_type = call('1', " ", "0000000057", "00777");
    const auto before = blank_type.snapshot();
    EXPECT_EQ(run(blank_type), "00777");  // a code passed in survives a success
    EXPECT_EQ(blank_type.p(20), "0000000057");
    EXPECT_EQ(blank_type.p(21), pad("SELO-57", 12));
    unchanged_but(blank_type, before, {20, 21}, "code 1");

    auto entry = call('1', "E", "0000000041");
    EXPECT_EQ(run(entry), "00000");
    EXPECT_EQ(entry.p(21), pad("SELO-E41", 12));

    auto missing = call('1', "S", "0000000099");
    EXPECT_EQ(run(missing), "00459");
    EXPECT_EQ(missing.p(20), "0000000000");
    EXPECT_EQ(missing.p(21), std::string(12, ' '));
}

TEST_P(Invoices, Status) {
    auto cancelled = call('2', "S", "0000000060");
    EXPECT_EQ(run(cancelled), "01204");
    EXPECT_EQ(cancelled.p(11), "C");

    auto confirmed = call('2', "S", "0000000057", "00123");
    EXPECT_EQ(run(confirmed), "00123");
    EXPECT_EQ(confirmed.p(11), "K");

    auto missing = call('2', "S", "0000000099");
    EXPECT_EQ(run(missing), "00459");
    EXPECT_EQ(missing.p(11), "#");
}

TEST_P(Invoices, HeaderAndElectronicInvoice) {
    auto header = call('4', "S", "0000000057");
    const auto before = header.snapshot();
    EXPECT_EQ(run(header), "00000");
    EXPECT_EQ(header.p(4), "C");
    EXPECT_EQ(header.p(5), "00001");
    EXPECT_EQ(header.p(11), "K");
    EXPECT_EQ(header.p(18), "10032024");
    EXPECT_EQ(header.p(19), pad("PRATELEIRA", 10));
    EXPECT_EQ(header.p(12), "P");
    EXPECT_EQ(header.p(13), "S");
    EXPECT_EQ(header.p(25), "0000000000");
    EXPECT_EQ(header.p(10), pad("CLIENTE UM", 20));
    unchanged_but(header, before, {4, 5, 10, 11, 12, 13, 18, 19, 25}, "code 4");

    auto nfe = call('5', "S", "0000000057");
    const auto nfe_before = nfe.snapshot();
    EXPECT_EQ(run(nfe), "00000");
    EXPECT_EQ(nfe.p(14), "510");
    EXPECT_EQ(nfe.p(15), "001");
    EXPECT_EQ(nfe.p(16), "SP");
    EXPECT_EQ(nfe.p(17), kKey57);
    EXPECT_EQ(nfe.p(6), "123456780001990");
    EXPECT_EQ(nfe.p(23), "55");
    EXPECT_EQ(nfe.p(24), "007");
    unchanged_but(nfe, nfe_before, {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 23, 24},
                  "code 5");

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
        const auto snap = c.snapshot();
        EXPECT_EQ(run(c), k.result) << k.why;
        unchanged_but(c, snap, {}, k.why);
    }
    auto changed = call('4', "S", "0000000062");
    EXPECT_EQ(run(changed), "00000");
    EXPECT_EQ(changed.p(12), "A");
}

TEST_P(Invoices, LastSaleToACustomer) {
    auto c = call('3', "#", "##########", "00042");
    c.set(4, "C").set(5, "00001");
    EXPECT_EQ(run(c), "00042");
    EXPECT_EQ(c.p(18), "10032024");
    EXPECT_EQ(c.p(22), "000000025075");  // invoice 57, the highest number of the date

    auto none = call('3', "#", "##########");
    none.set(4, "C").set(5, "00002");
    EXPECT_EQ(run(none), "00000");
    EXPECT_EQ(none.p(18), "00000000");
    EXPECT_EQ(none.p(22), "000000000000");
}

TEST_P(Invoices, LookupsByNoteAndKey) {
    auto entry = call('6', "#", "##########");
    entry.set(25, "0000000015");
    EXPECT_EQ(run(entry), "00000");
    EXPECT_EQ(entry.p(2), "E");
    EXPECT_EQ(entry.p(3), "0000000041");

    auto referring = call('7', "#", "##########");
    referring.set(25, "0000000015");
    EXPECT_EQ(run(referring), "00000");
    EXPECT_EQ(referring.p(3), "0000000057");
    EXPECT_EQ(referring.p(11), "K");
    EXPECT_EQ(referring.p(12), "P");

    for (char code : {'6', '7'}) {
        auto none = call(code, "#", "##########");
        none.set(25, "0000000016");  // no entry invoice; its reference names no invoice
        const auto before = none.snapshot();
        EXPECT_EQ(run(none), "00003") << code;
        unchanged_but(none, before, {}, "not found");
    }

    auto by_key = call('8', "#", "##########");
    by_key.set(17, kKey57);
    EXPECT_EQ(run(by_key), "00000");
    EXPECT_EQ(by_key.p(3), "0000000057");
    EXPECT_EQ(by_key.p(14), "510");

    auto other_unit = call('8', "#", "##########");
    other_unit.unit() = "UNID02  ";
    other_unit.set(17, kKey57);
    EXPECT_EQ(run(other_unit), "02142");
    EXPECT_EQ(other_unit.p(3), "##########");
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Invoices, CodesAndKeys) {
    for (char code : {'9', '0', ' '}) {
        auto c = call(code, "S", "0000000057", "00321");
        const auto before = c.snapshot();
        EXPECT_EQ(run(c), "00321") << code;
        unchanged_but(c, before, {}, "unknown code");
    }
    auto letters = call('4', "S", "00000000AB");
    const auto before = letters.snapshot();
    EXPECT_EQ(run(letters), "01599");
    unchanged_but(letters, before, {}, "letters in a digits key");

    auto quote = call('8', "S", "0000000057");
    quote.set(17, "' OR ANFCD_EMPRESA <> '");
    EXPECT_EQ(run(quote), "02142");
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Invoices);

}  // namespace
}  // namespace erp::lkp::testing
