// SLSP0005, the invoice header screen, when the user's settings read the
// customer by CNPJ ("G") or CPF ("P"): a customer code typed names the
// customer all the same, a code nobody registered is refused with the
// register and the code named, never taken, and a registered code typed
// back shows its customer.
#include "tests/pgms/SLS/slsp0005_rig.hpp"

#include "runtime/fields/charset.hpp"

namespace erp::sls::testing::slsp0005_customer_read_test {
namespace {

using CustomerRead = ScreenOnDb;

TEST_P(CustomerRead, AnUnregisteredCodeIsRefusedWhateverTheReadCode) {
    for (const char* read_code : {"G", "P"}) {
        SCOPED_TRACE(read_code);
        cancel(kSlsp0005Path);
        fe = screen::ScriptedFrontEnd{};
        load("0000000090");
        fe.step('C', "COD-EMPRESA",
                {set(AT(result), "00000"), set(AT(customer_read_code), read_code), set(AT(customer_code), "99999")})
            .step('C', "COD-EMPRESA",
                  {set(AT(result), "00000"), set(AT(customer_read_code), read_code), set(AT(customer_code), "00140")});
        close();
        run();
        ASSERT_EQ(fe.screens().size(), 4u);
        ASSERT_EQ(shown(1, AT(customer_short_name), 20), "FERRAMENTAS PAULISTA");
        EXPECT_EQ(shown(2, AT(result), 5), "00199");
        EXPECT_EQ(latin1_to_utf8(shown(2, 2, 62)), pad("CLIENTE C 99999: Empresa inexistente no cadastro", 62));
        EXPECT_EQ(shown(2, AT(customer_short_name), 20), pad("", 20)) << "nothing of the customer before";
        EXPECT_EQ(shown(3, AT(result), 5), "00000");
        EXPECT_EQ(shown(3, AT(customer_short_name), 20), "FERRAMENTAS PAULISTA");
        EXPECT_EQ(shown(3, AT(customer_cnpj), 15), "011222333000181");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CustomerRead);

}  // namespace
}  // namespace erp::sls::testing
