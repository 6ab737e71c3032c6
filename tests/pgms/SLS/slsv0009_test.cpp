// SLSV0009, the invoice observations reader, on both back ends: the order of
// the refusals, the lock only on an accepted invoice, the "ZZ" lines into
// their rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgms/SLS/SLSV0009.hpp"
#include "tests/pgms/SLS/sls_reader_test.hpp"

namespace erp::sls::slsv0009_test {
namespace {

using testing::pad;

// Invoices S 1 to 10 (status, print flag) for customer C 00010; S 11 for an
// unregistered customer; S 12 held by another user. Invoice S 1 has "ZZ"
// lines 01, 02, 05, a line of invoice line 01 and a line numbered 00.
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV) VALUES ('C', '00010', '012345670001990', '00000000000', 'J', 'CLIENTE DEZ');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_FLAG_RSCD) VALUES
  ('01', 'UNID01  ', 'S', '0000000001', 'C', '00010', '20240704', ' ', 'A', 'N'),
  ('01', 'UNID01  ', 'S', '0000000002', 'C', '00010', '20240704', 'I', 'C', 'N'),
  ('01', 'UNID01  ', 'S', '0000000003', 'C', '00010', '20240704', 'I', 'P', 'N'),
  ('01', 'UNID01  ', 'S', '0000000004', 'C', '00010', '20240704', 'K', ' ', 'N'),
  ('01', 'UNID01  ', 'S', '0000000005', 'C', '00010', '20240704', ' ', 'P', 'N'),
  ('01', 'UNID01  ', 'S', '0000000006', 'C', '00010', '20240704', ' ', 'E', 'N'),
  ('01', 'UNID01  ', 'S', '0000000007', 'C', '00010', '20240704', 'I', 'D', 'N'),
  ('01', 'UNID01  ', 'S', '0000000008', 'C', '00010', '20240704', 'I', 'I', 'N'),
  ('01', 'UNID01  ', 'S', '0000000009', 'C', '00010', '20240705', ' ', ' ', 'S'),
  ('01', 'UNID01  ', 'S', '0000000011', 'C', '00099', '20240704', ' ', ' ', 'N'),
  ('01', 'UNID01  ', 'S', '0000000012', 'C', '00010', '20240704', ' ', ' ', 'N');
INSERT INTO GRLABLOQ VALUES ('VNDANFCD', 'S0000000012                                                                     ', 'BETO           ', 'SLSP0009', 'outro-servidor:1:3');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000001', 'ZZ', '05', 'QUINTA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000001', 'ZZ', '01', 'PRIMEIRA D''AGUA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000001', 'ZZ', '02', 'SEGUNDA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000001', 'ZZ', '00', 'SEM LUGAR');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000001', '01', '03', 'DA LINHA UM');
)SQL";

enum : std::size_t { kType = 2, kNumber, kLines = 14, kMode, kUser, kCaller };

class Slsv0009 : public erp::lkp::testing::ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kRows; }

    erp::lkp::testing::ReaderCall call(std::string_view op, std::string_view number) {
        auto c = testing::sales_call({18, 1, 10, 1, 5, 8, 1, 1, 1, 15, 11, 1, 20, 5445, 1, 15, 8});
        c.op(op).set(kType, "S").set(kNumber, number).set(kUser, "ANA").set(kCaller, "SLSP0009");
        return c;
    }
    std::vector<std::string> locks() { return testing::locks_of_ana(ctx()); }
};

TEST_P(Slsv0009, StatementsAreThoseOfTheReader) {
    EXPECT_EQ(invoice_header_statement("01", "UNID01  ", "S", "0000000001").str(),
              "SELECT ANFCD_TIPO_EMPR,ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_FLAG_NOTA,ANFCD_STS_NFE,ANFCD_FLAG_RSCD,"
              "AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_NOME_ABREV FROM VNDANFCD,SUPAEMPR WHERE ANFCD_EMPRESA = '01' "
              "AND ANFCD_UNIDADE = 'UNID01  ' AND ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000000001' AND "
              "AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE");
    EXPECT_EQ(invoice_observations_statement("01", "UNID01  ", "'", "0000000001").str(),
              "SELECT ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_EMPRESA = '01' AND ANFOB_UNIDADE = "
              "'UNID01  ' AND ANFOB_TIPO_NOTA = '''' AND ANFOB_NUM_NOTA = '0000000001' AND ANFOB_LINHA_NOTA = 'ZZ' "
              "ORDER BY ANFOB_LINHA_OBS");
}

// The refusals in their order; a refused or missing invoice writes nothing
// and takes no lock.
TEST_P(Slsv0009, RefusalsComeInTheirOrderWithNothingWrittenOrLocked) {
    struct Case {
        const char* number;
        const char* result;
    };
    for (const Case& k : {Case{"0000000002", "01456"},    // "C" with print flag "I"
                          Case{"0000000003", "00847"},    // "P" with "I"
                          Case{"0000000004", "00847"},    // blank with "K"
                          Case{"0000000005", "01448"},    // "P"
                          Case{"0000000006", "01449"},    // "E"
                          Case{"0000000007", "01713"},    // "D" with "I"
                          Case{"0000000008", "01447"},    // "I" with "I"
                          Case{"0000000011", "00374"},    // customer not registered
                          Case{"0000000099", "00374"}}) { // no invoice
        SCOPED_TRACE(k.number);
        auto c = call("NUMERO-NFF", k.number);
        const auto before = c.snapshot();
        c.run(kSlsv0009Path, database());
        EXPECT_EQ(c.result(), k.result);
        const auto after = c.snapshot();
        for (std::size_t n = 4; n <= 15; ++n) EXPECT_EQ(after[n - 1], before[n - 1]) << "parameter " << n;
    }
    EXPECT_TRUE(locks().empty());
    EXPECT_EQ(reported(), 0u);
}

// An accepted invoice: its header, the date day first, then the lock; a
// lock held by another user answers its message after the header.
TEST_P(Slsv0009, AnAcceptedInvoiceIsReturnedAndLocked) {
    auto c = call("NUMERO-NFF", "0000000009");
    c.run(kSlsv0009Path, database());
    EXPECT_EQ(c.result(), "00000");
    std::string header;
    for (std::size_t n = 4; n <= 13; ++n) header += c.p(n);
    EXPECT_EQ(header, "C0001005072024  S01234567000199000000000000JCLIENTE DEZ         ");
    EXPECT_EQ(c.p(kLines), std::string(5445, '#'));
    EXPECT_EQ(c.p(kMode), "#");
    EXPECT_EQ(locks(), std::vector<std::string>{"VNDANFCD|S0000000009|SLSP0009"});

    auto a = call("NUMERO-NFF", "0000000001");
    a.run(kSlsv0009Path, database());
    EXPECT_EQ(a.result(), "00000");
    EXPECT_EQ(a.p(8), "A");

    auto held = call("NUMERO-NFF", "0000000012");
    held.run(kSlsv0009Path, database());
    EXPECT_EQ(held.result(), "00001");
    EXPECT_EQ(held.p(13), pad("CLIENTE DEZ", 20));
    EXPECT_EQ(locks().size(), 2u);
}

// Lines 01, 02 and 05 into rows 1, 2 and 5; rows 3, 4 and the rest as
// passed; a line 00 and the lines of an invoice line never read; no lock.
TEST_P(Slsv0009, ObservationLinesGoIntoTheirRows) {
    auto c = call("OBSERVACAO-NFF", "0000000001");
    c.run(kSlsv0009Path, database());
    EXPECT_EQ(c.result(), "00000");
    const std::string& t = c.p(kLines);
    EXPECT_EQ(t.substr(0, 110), pad("PRIMEIRA D'AGUA", 55) + pad("SEGUNDA", 55));
    EXPECT_EQ(t.substr(110, 110), std::string(110, '#'));
    EXPECT_EQ(t.substr(220, 55), pad("QUINTA", 55));
    EXPECT_EQ(t.substr(275), std::string(5445 - 275, '#'));
    for (std::size_t n = 4; n <= 13; ++n) EXPECT_EQ(c.p(n), std::string(c.p(n).size(), '#'));

    auto none = call("OBSERVACAO-NFF", "0000000009");
    none.run(kSlsv0009Path, database());
    EXPECT_EQ(none.result(), "00000");
    EXPECT_EQ(none.p(kLines), std::string(5445, '#'));
    EXPECT_TRUE(locks().empty());
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Slsv0009, UnknownOperationsChangeNothing) {
    for (std::string_view op : {"numero-nff", "NUMERO-NF", "OBSERVACAO-NFF-2", "LINHA-NFF", ""}) {
        auto c = call(op, "0000000001");
        const auto before = c.snapshot();
        c.run(kSlsv0009Path, database());
        EXPECT_EQ(c.result(), "00000") << op;
        const auto after = c.snapshot();
        for (std::size_t n = 2; n <= 17; ++n) EXPECT_EQ(after[n - 1], before[n - 1]) << op << " parameter " << n;
    }
    EXPECT_TRUE(locks().empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Slsv0009);

}  // namespace
}  // namespace erp::sls
