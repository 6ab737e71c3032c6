// An invoice that is stored but that the NF-e selection misses (one of the
// registers its joins need lacks its row): SLSI0001's log names the register
// and the code, not "NOTA FISCAL NAO ENCONTRADA", and the other invoices are
// written as before.
#include <gtest/gtest.h>

#include <string>

#include "tests/pgms/SLS/nfe_demo_golden.hpp"

namespace erp::sls::nfe_missing_register_test {
namespace {

namespace nfe_missing_register {

class MissingRegister : public nfe_demo_golden::DemoRun {
protected:
    MissingRegister() : DemoRun("SLSI0001") {}
};

TEST_P(MissingRegister, TheLogNamesTheRegisterThatLacksTheInvoicesRow) {
    struct Case {
        const char* breaks;  // SQL that takes a register's row away from S 9001
        const char* says;    // what the log line of S 9001 then says
    };
    // Each case breaks one more register, in the reverse order of the
    // joins, so that the one it breaks is the first missing.
    const Case cases[] = {
        {"DELETE FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000009001'",
         "NOTA FISCAL S 0000009001 NAO GERADA: NOTA FISCAL SEM LINHAS"},
        {"UPDATE SUPAEMPR SET AEMPR_CIDADE = 'Cidade Nova' WHERE AEMPR_TIPO || AEMPR_CODIGO = "
         "(SELECT ANFCD_TIPO_EMPR || ANFCD_CLIENTE FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000009001')",
         "NOTA FISCAL S 0000009001 NAO GERADA: MUNICIPIO Cidade Nova NAO CADASTRADO"},
        {"DELETE FROM GRLANTOP WHERE ANTOP_NAT_OPER = "
         "(SELECT ANFCD_NATU_OPER FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000009001')",
         "NOTA FISCAL S 0000009001 NAO GERADA: NATUREZA DE OPERACAO "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breaks);
        add(c.breaks);
        run("VNDLCNFE");
        const std::string report = erp::testing::file_bytes(print_file());
        EXPECT_NE(report.find(c.says), std::string::npos) << report;
        EXPECT_EQ(report.find("NOTA FISCAL NAO ENCONTRADA"), std::string::npos) << report;
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(MissingRegister);

}  // namespace nfe_missing_register
}  // namespace
}  // namespace erp::sls
