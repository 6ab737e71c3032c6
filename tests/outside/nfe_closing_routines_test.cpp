// The stand-ins the closing groups of the electronic-invoice generators
// call, on SQLite and PostgreSQL: the carrier's IE flag (CHK00053 "5" with
// the carrier's 30 arguments), the carrier's country (CHK00157 "T"), the
// installments for the generators (CHK00162 "3") and the installment
// registration (CHK00125 "1") from the invoice's payment term.
#include <gtest/gtest.h>

#include <string>

#include "runtime/db/statement.hpp"
#include "runtime/fields/decimal.hpp"
#include "tests/outside/routine_call.hpp"
#include "tests/support/testdb.hpp"

namespace nfe_closing_routines_test {

namespace {

using erp::testing::Tail;
using erp::testing::routine_call::Call;
using erp::testing::routine_call::Ends;

class NfeClosingRoutines : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return R"(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_INSC_EST, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS) VALUES ('T', '00042', '012345678000190', '00000000000', 'J', 'FLETES DEL SUR SA', ' ', 'EX', 'MONTEVIDEO', 'UY');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_SUFRAMA, AEMDF_CONTB_ICMS, AEMDF_CONS_FINAL) VALUES ('T', '00042', ' ', 'N', 'N'), ('T', '00043', ' ', 'S', 'N'), ('C', '00042', ' ', 'S', 'N');
INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES ('01', 'UN1     ', 'S', '0000000123', '01', '20200415', '30', '30 DIAS', 100.00), ('01', 'UN1     ', 'S', '0000000123', '02', '20200515', '60', '60 DIAS', 50.00);
)";
    }
};

TEST_P(NfeClosingRoutines, CarrierIeFlagFromItsFiscalRegister) {
    Tail t(ctx());
    Call flag(t, "CHK00053", {1, 1, 5, 1, 1, 1, 1, 1, 10, 10, 1, 1, 1, 1, 1, 1, 1, 20, 3, 110, 8, 15, 7, 1, 1, 1, 5},
              Ends::DatabaseOnly);
    struct Case {
        const char* code;
        const char* flag;
    } cases[] = {
        {"00042", "N"},  // no ICMS taxpayer: its IE is not written
        {"00043", "S"},
        {"00099", "S"},  // no fiscal register
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        flag.fill_from(4, 'x').set(1, "5").set(2, "T").set(3, c.code).set(24, "N");
        EXPECT_EQ(flag.call(), 0);
        EXPECT_EQ(flag[24], c.flag);
        EXPECT_EQ(flag[27], "00000");
        // Besides the flag only the SUFRAMA registration (22) is an output:
        // blanks, since these registers hold none.
        EXPECT_EQ(flag[22], std::string(15, ' '));
        EXPECT_EQ(flag[4] + flag[18] + flag[25], "x" + std::string(20, 'x') + "x");
    }
    // The customer's register under the same code is not the carrier's.
    flag.fill_from(4, ' ').set(1, "5").set(2, "C").set(3, "00042").set(24, "N");
    flag.call();
    EXPECT_EQ(flag[24], "S");
}

TEST_P(NfeClosingRoutines, CarrierReaderGivesTheCountry) {
    Tail t(ctx());
    Call carrier(t, "CHK00157", {1, 5, 15, 11, 55, 20, 2, 5, 11, 2, 1, 15, 15, 40, 5, 10, 30, 8, 30, 2, 2,
                                 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 8, 10, 55, 5},
                 Ends::DatabaseOnly);
    carrier.fill_from(3, 'x').set(1, "T").set(2, "00042");
    carrier.call();
    EXPECT_EQ(carrier[36], "00000");
    EXPECT_EQ(carrier[21], "UY");
    EXPECT_EQ(carrier[20], "EX");
    // Unknown: blank like the other outputs.
    carrier.fill_from(3, 'x').set(1, "T").set(2, "00077");
    carrier.call();
    EXPECT_EQ(carrier[36], "00199");
    EXPECT_EQ(carrier[21], "  ");
}

TEST_P(NfeClosingRoutines, InstallmentsForTheGeneratorsAreThoseOfTheInvoiceScreens) {
    Tail t(ctx());
    Call one(t, "CHK00162", {1, 1, 10, 2, 20 * 57});
    Call three(t, "CHK00162", {1, 1, 10, 2, 20 * 57});
    one.fill_from(4, 'x').set(1, "1").set(2, "S").set(3, "0000000123");
    three.fill_from(4, 'x').set(1, "3").set(2, "S").set(3, "0000000123");
    one.call();
    three.call();
    EXPECT_EQ(three[4], "02");
    EXPECT_EQ(three[5].substr(0, 10), "0115042020");
    EXPECT_EQ(three[5].substr(57 + 45, 12), "000000005000");
    EXPECT_EQ(three[5], one[5]);
}

// Invoice 200 under the 30/60/90 term (63) of a type with instalments,
// issued 16/12/2026, lines 330.00 + 110.00 + 300.00: its bill is 740.00 in
// three instalments, the cent left over by 740 / 3 going to the first two,
// due 30, 60 and 90 days after the emission (calendar days: 15/01, 14/02
// and 16/03/2027). Invoice 123 (a term without days) and invoice 202 (a
// type without instalments) keep what was entered for them.
class InstallmentRegistration : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        std::string sql = R"(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_DUPLICATA) VALUES ('01', 'UN1     ', 'V01', 'S'), ('01', 'UN1     ', 'V02', 'N');
INSERT INTO GRLACPDI (ACPDI_EMPRESA, ACPDI_UNIDADE, ACPDI_PRAZO_PAG, ACPDI_PARCELA, ACPDI_DIAS) VALUES ('01', 'UN1     ', '63', '01', '030'), ('01', 'UN1     ', '63', '02', '060'), ('01', 'UN1     ', '63', '03', '090');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_OPER, ANFCD_COND_PGTO, ANFCD_DATA_EMISSAO, ANFCD_UF) VALUES ('01', 'UN1     ', 'S', '0000000200', 'V01', '63', '20261216', 'SP'), ('01', 'UN1     ', 'S', '0000000123', 'V01', '30', '20200305', 'SP'), ('01', 'UN1     ', 'S', '0000000202', 'V02', '63', '20261216', 'SP'), ('01', 'UN1     ', 'S', '0000000203', 'V01', '99', '20261216', 'SP');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_TIPO_LINHA, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES ('01', 'UN1     ', 'S', '0000000200', '01', 'P', 300.00, 330.00), ('01', 'UN1     ', 'S', '0000000200', '02', 'P', 100.00, 110.00), ('01', 'UN1     ', 'S', '0000000200', '03', 'S', 300.00, 300.00), ('01', 'UN1     ', 'S', '0000000123', '01', 'P', 150.00, 150.00), ('01', 'UN1     ', 'S', '0000000202', '01', 'P', 150.00, 150.00), ('01', 'UN1     ', 'S', '0000000203', '01', 'P', 150.00, 150.00);
INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES ('01', 'UN1     ', 'S', '0000000123', '01', '20200415', '30', '30 DIAS', 100.00), ('01', 'UN1     ', 'S', '0000000123', '02', '20200515', '60', '60 DIAS', 50.00), ('01', 'UN1     ', 'S', '0000000200', '01', '20200101', '  ', ' ', 999.00);
)";
        // a term of 21 instalments: more than a bill holds
        for (int i = 1; i <= 21; ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            sql += "INSERT INTO GRLACPDI (ACPDI_EMPRESA, ACPDI_UNIDADE, ACPDI_PRAZO_PAG, ACPDI_PARCELA, ACPDI_DIAS) "
                   "VALUES ('01', 'UN1     ', '99', '" + n + "', '0" + n + "');\n";
        }
        return sql;
    }
    // The invoice's instalments as "sequence|due|value;" each.
    std::string bill(const char* number) {
        std::string rows;
        char seq[2], due[8], value[20];
        erp::db::for_each_row(ctx(),
                              "SELECT ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_VALOR FROM VNDANFPC WHERE "
                              "ANFPC_NUM_NOTA = '" + std::string(number) + "' ORDER BY ANFPC_SEQUENCIA",
                              {erp::db::text(seq), erp::db::text(due), erp::db::text(value)}, [&] {
                                  rows += std::string(seq, 2) + "|" + std::string(due, 8) + "|" +
                                          erp::Decimal::parse(std::string_view(value, sizeof value))
                                              .rounded(2)
                                              .str() +
                                          ";";
                                  return true;
                              });
        return rows;
    }
    void exec(const std::string& sql) { ASSERT_EQ(db->exec(sql), ""); }
};

TEST_P(InstallmentRegistration, TheBillFollowsThePaymentTermAndTheInvoiceTotal) {
    Tail t(ctx());
    Call registration(t, "CHK00125", {1, 1, 10, 8, 8});
    registration.set(1, "1").set(2, "S").set(3, "0000000200").set(4, "00000000").set(5, "15122026");
    EXPECT_EQ(registration.call(), 0);
    EXPECT_EQ(bill("0000000200"), "01|20270115|246.67;02|20270214|246.67;03|20270316|246.66;");
    // the generators read them as the bill, in order of due date
    Call three(t, "CHK00162", {1, 1, 10, 2, 20 * 57});
    three.fill_from(4, 'x').set(1, "3").set(2, "S").set(3, "0000000200");
    three.call();
    EXPECT_EQ(three[4], "03");
    EXPECT_EQ(three[5].substr(0, 10), "0115012027");
    EXPECT_EQ(three[5].substr(2 * 57 + 45, 12), "000000024666");

    // a line changed: the bill is registered anew, from the date given
    exec("UPDATE VNDANFLN SET ANFLN_VALOR_LINHA = 100.00 WHERE ANFLN_NUM_NOTA = '0000000200'");
    registration.set(4, "01022027");
    EXPECT_EQ(registration.call(), 0);
    EXPECT_EQ(bill("0000000200"), "01|20270303|100.00;02|20270402|100.00;03|20270502|100.00;");

    // no line left: no bill
    exec("DELETE FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000200'");
    EXPECT_EQ(registration.call(), 0);
    EXPECT_EQ(bill("0000000200"), "");

    // a term without days and a type without instalments keep what was entered
    for (const char* number : {"0000000123", "0000000202"}) {
        SCOPED_TRACE(number);
        const std::string before = bill(number);
        registration.set(3, number).set(4, "00000000");
        EXPECT_EQ(registration.call(), 0);
        EXPECT_EQ(bill(number), before);
    }
    EXPECT_EQ(bill("0000000123"), "01|20200415|100.00;02|20200515|50.00;");
    // ... unless one of them has no due date: refused, the bill as it was
    exec("UPDATE VNDANFPC SET ANFPC_VENCIMENTO = '00000000' WHERE ANFPC_NUM_NOTA = '0000000123' AND "
         "ANFPC_SEQUENCIA = '02'");
    registration.set(3, "0000000123");
    EXPECT_NE(registration.call(), 0);
    EXPECT_EQ(bill("0000000123"), "01|20200415|100.00;02|00000000|50.00;");

    // a term of more instalments than a bill holds is refused, nothing written
    registration.set(3, "0000000203");
    EXPECT_NE(registration.call(), 0);
    EXPECT_EQ(bill("0000000203"), "");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(InstallmentRegistration);

ERP_DB_TEST_ON_BOTH_BACKENDS(NfeClosingRoutines);

}  // namespace

}  // namespace nfe_closing_routines_test
