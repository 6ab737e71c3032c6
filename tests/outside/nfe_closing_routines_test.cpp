// The stand-ins the closing groups of the electronic-invoice generators
// call, on SQLite and PostgreSQL: the carrier's IE flag (CHK00053 "5" with
// the carrier's 30 arguments), the carrier's country (CHK00157 "T"), the
// installments for the generators (CHK00162 "3") and the installment
// registration (CHK00125 "1").
#include <gtest/gtest.h>

#include <string>

#include "tests/outside/routine_call.hpp"
#include "tests/support/testdb.hpp"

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

TEST_P(NfeClosingRoutines, InstallmentRegistrationTakesItsArgumentsAndWritesNothing) {
    Tail t(ctx());
    Call registration(t, "CHK00125", {1, 1, 10, 8, 8});
    registration.set(1, "1").set(2, "S").set(3, "0000000123").set(4, "05032020").set(5, "04032020");
    EXPECT_EQ(registration.call(), 0);
    EXPECT_EQ(registration[1] + registration[2] + registration[3] + registration[4] + registration[5],
              "1S00000001230503202004032020");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(NfeClosingRoutines);

}  // namespace
