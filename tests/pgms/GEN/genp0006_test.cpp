// The user register GENP0006 through the scripted front end with the real
// reader GENV0006 and writers, on both back ends: the role checks of
// changed codes only, the switch-off checks and their order, the switch
// that writes only the flag, the amounts row by its mode, a new user
// without a password, and deletions refused or answered by the writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgms/GEN/GENP0006.hpp"
#include "routines/CHK/CHK00026.hpp"
#include "routines/CHK/CHK00031.hpp"
#include "routines/CHK/CHK00032.hpp"
#include "routines/CHK/CHK00126.hpp"
#include "routines/CHK/CHK00127.hpp"
#include "routines/CHK/CHK00207.hpp"
#include "routines/DEL/DA024R01.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::gen::testing::genp0006_test {
namespace {

using B = Genp0006Block;
#define AT(m) offsetof(B, m)

using erp::testing::pad;

std::string user_row(const char* id, const char* name, const char* active, const char* dili, const char* cmpr,
                     const char* coor) {
    return std::string("('") + pad(id, 15) + "', '" + name + "', 'Abrev', 'hash-guardado', '20261201', '3', '0001', "
           "'ORG1    ', '01', 'N','N','N','N','N','N','N','N','N','N', '', '', '', '', '', 'x@y.com', '" + dili +
           "', '', '" + coor + "', '" + cmpr + "', '" + active + "')";
}

// JOAO is active with expediter D1, buyer C1 and coordinator K1 and has an
// amounts row; MARIA is inactive with the same codes and has none.
class Genp0006Test : public erp::testing::RegisterScreenTest<> {
protected:
    Genp0006Test() : RegisterScreenTest(kGenp0006Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_NOME, AMATR_ABREVIADA, AMATR_SENHA, AMATR_RENOVA, "
               "AMATR_PRIORIDADE, AMATR_SELETOR, AMATR_ORGAO, AMATR_GRUPO, AMATR_TEXTO_01, AMATR_TEXTO_02, "
               "AMATR_TEXTO_03, AMATR_TEXTO_04, AMATR_TEXTO_05, AMATR_TEXTO_06, AMATR_TEXTO_07, AMATR_TEXTO_08, "
               "AMATR_TEXTO_09, AMATR_TEXTO_10, AMATR_PROGRAMA1, AMATR_PROGRAMA2, AMATR_PROGRAMA3, AMATR_PROGRAMA4, "
               "AMATR_PROGRAMA5, AMATR_EMAIL, AMATR_DILI, AMATR_PRGR, AMATR_COOR, AMATR_CMPR, AMATR_STS_ATIVA) "
               "VALUES " + user_row("JOAO", "Joao", "S", "D1", "C1", "K1") + ", " +
               user_row("MARIA", "Maria", "N", "D1", "C1", "K1") + ";\n"
               "INSERT INTO GRLAUSVL (AUSVL_EMPRESA, AUSVL_UNIDADE, AUSVL_MATRICULA, AUSVL_CODIGO, AUSVL_VALOR_1, "
               "AUSVL_VALOR_2, AUSVL_INDICADOR) VALUES ('01', 'UNID01  ', '" + pad("JOAO", 15) + "', '1', 1500.25, 0, 'S');\n"
               "INSERT INTO GRLAGRUP (AGRUP_CODIGO, AGRUP_DESCRICAO) VALUES ('01', 'Administracao');\n"
               "INSERT INTO GRLAMENU (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA, AMENU_TEXTO, AMENU_SENHA, "
               "AMENU_PRIORIDADE, AMENU_DISPONIVEL, AMENU_TIPO, AMENU_DESTINO, AMENU_SUBMENU) VALUES "
               "('0001', '0000000000', '01', 'Menu', '', '9', 'S', 'N', 'GENP0006', '');\n";
    }
    void read(const char* id) { event('C', "MATRICULA", {{AT(user), pad(id, 15)}}); }
    // The user id as an SQL literal's text (a quote doubled).
    static std::string quoted(const char* id) {
        std::string out;
        for (char c : pad(id, 15)) out += c == '\'' ? std::string("''") : std::string(1, c);
        return out;
    }
    std::string column(const char* name, const char* id) {
        return one(std::string("SELECT ") + name + " FROM GRLAMATR WHERE AMATR_MATRICULA = '" + quoted(id) + "'");
    }
    std::string amounts(const char* name, const char* id) {
        return one(std::string("SELECT ") + name + " FROM GRLAUSVL WHERE AUSVL_EMPRESA = '01' AND AUSVL_MATRICULA = '" +
                   quoted(id) + "'");
    }

    // The organisational-unit check: every unit known as "Fabrica".
    RecordingFake unit_check{routines::CHK00032, [](Args a) {
                                 text_store(a[3].bytes(), "Fabrica");
                                 text_store(a[4].bytes(), "00000");
                                 return 0;
                             }};
};

TEST_P(Genp0006Test, ReadsAUserWithoutItsPasswordAndChecksOnlyChangedRoles) {
    RecordingFake roles{routines::CHK00031, [](Args a) { return text_store(a[11].bytes(), "00000"), 0; }};
    read("JOAO");                                              // 1
    event('C', "DILIGENCIADOR", {{AT(expediter), "D1"}});      // 2: as loaded
    event('C', "DILIGENCIADOR", {{AT(expediter), "  "}});      // 3: blank
    event('C', "DILIGENCIADOR", {{AT(expediter), "D2"}});      // 4
    event('C', "COMPRADOR", {{AT(buyer), "C9"}});              // 5
    run();
    EXPECT_EQ(after(1, AT(mode), 2), "AA");
    EXPECT_EQ(after(1, AT(name), 4), "Joao");
    EXPECT_EQ(after(1, AT(unit_text), 7), "Fabrica");
    EXPECT_EQ(after(1, AT(first_amount), 12), "000000150025");
    EXPECT_EQ(after(1, AT(expediter_loaded), 2), "D1");
    // No byte of the screen holds the stored password.
    EXPECT_EQ(fe.screen_at(1).data.find("hash-guardado"), std::string::npos);
    ASSERT_EQ(roles.calls().size(), 2u);
    EXPECT_EQ(roles.calls()[0].args[0], "3");
    EXPECT_EQ(roles.calls()[1].args[0], "6");
}

TEST_P(Genp0006Test, SwitchOffChecksRunInOrderAndNotForAnInactiveUser) {
    std::vector<std::string> order;
    auto answer = [&order](const char* name, const char* rc) {
        return [&order, name, rc](Args a) {
            order.push_back(name);
            text_store(a[6].bytes(), rc);
            return 0;
        };
    };
    RecordingFake expediter{routines::CHK00207, answer("expediter", "00000")};
    RecordingFake buyer{routines::CHK00126, answer("buyer", "00000")};
    RecordingFake coordinator{routines::CHK00127, answer("coordinator", "00000")};
    read("JOAO");
    event('C', "DESATIVA");
    read("MARIA");
    event('C', "DESATIVA");
    run();
    EXPECT_EQ(order, (std::vector<std::string>{"expediter", "buyer", "coordinator"}));
}

TEST_P(Genp0006Test, ASwitchWritesOnlyTheFlagAndARefusedCheckStopsIt) {
    read("JOAO");                                                                       // 1
    event('P', "WIN-GENP0006", {{AT(mode), "D"}, {AT(name), pad("Outro nome", 80)}});  // 2
    read("MARIA");                                                                      // 3
    event('P', "WIN-GENP0006", {{AT(mode), "D"}});                                      // 4
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(column("AMATR_STS_ATIVA", "JOAO"), "N");
    EXPECT_EQ(column("AMATR_NOME", "JOAO"), "Joao");
    EXPECT_EQ(column("AMATR_SENHA", "JOAO"), "hash-guardado");
    EXPECT_EQ(column("AMATR_STS_ATIVA", "MARIA"), "S");

    restart();
    RecordingFake buyer{routines::CHK00126, [](Args a) { return text_store(a[6].bytes(), "00777"), 0; }};
    read("MARIA");                                    // 1: active again
    event('P', "WIN-GENP0006", {{AT(mode), "D"}});    // 2: the buyer's open work refuses
    run();
    EXPECT_EQ(result_after(2), "00777");
    EXPECT_EQ(column("AMATR_STS_ATIVA", "MARIA"), "S");
}

TEST_P(Genp0006Test, ANewUserGetsNoPasswordAndTheAmountsRowFollowsItsMode) {
    read("D'AVILA");                                                                         // 1
    event('P', "WIN-GENP0006", {{AT(name), pad("D'\xc1vila", 80)}, {AT(short_name), pad("Davila", 20)},
                                 {AT(priority), "5"}, {AT(amounts_code), "2"}, {AT(first_amount), "000000001000"}});  // 2
    read("JOAO");                                                                            // 3
    event('P', "WIN-GENP0006", {{AT(first_amount), "000000009900"}, {AT(name), pad("Joao Silva", 80)}});  // 4
    run();
    EXPECT_EQ(after(1, AT(mode), 2), "II");
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(column("AMATR_SENHA", "D'AVILA"), "");
    EXPECT_EQ(column("AMATR_RENOVA", "D'AVILA"), "00000000");
    EXPECT_EQ(column("AMATR_STS_ATIVA", "D'AVILA"), "S");
    EXPECT_EQ(amounts("CASE WHEN AUSVL_VALOR_1 = 10 THEN 'S' ELSE 'N' END", "D'AVILA"), "S");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(column("AMATR_NOME", "JOAO"), "Joao Silva");
    EXPECT_EQ(column("AMATR_SENHA", "JOAO"), "hash-guardado");
    EXPECT_EQ(amounts("CASE WHEN AUSVL_VALOR_1 = 99 THEN 'S' ELSE 'N' END", "JOAO"), "S");
}

TEST_P(Genp0006Test, ADeletionRefusedByItsCheckDeletesNothing) {
    RecordingFake refusing{routines::CHK00026, [](Args a) { return text_store(a[1].bytes(), "00555"), 0; }};
    read("JOAO");
    event('C', "EXCLUSAO");
    event('P', "WIN-GENP0006", {{AT(mode), "E"}});
    run();
    EXPECT_EQ(result_after(2), "00555");
    EXPECT_EQ(result_after(3), "00555");
    EXPECT_EQ(column("AMATR_NOME", "JOAO"), "Joao");
}

TEST_P(Genp0006Test, ADeletionShowsTheWritersCode) {
    RecordingFake gone{routines::DA024R01, [](Args a) { return text_store(a[2].bytes(), "00003"), 0; }};
    fe.answer('S');
    read("MARIA");
    event('P', "WIN-GENP0006", {{AT(mode), "E"}});
    read("JOAO");
    run();
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(column("AMATR_NOME", "MARIA"), "Maria");
}

TEST_P(Genp0006Test, ADeletionRemovesTheUserButNotItsAmounts) {
    fe.answer('S');
    read("JOAO");
    event('P', "WIN-GENP0006", {{AT(mode), "E"}});
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(column("AMATR_NOME", "JOAO"), "<none>");
    EXPECT_EQ(amounts("AUSVL_INDICADOR", "JOAO"), "S");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Genp0006Test);

}  // namespace
}  // namespace erp::gen::testing

// The unity unit goes on with the next test file.
#undef AT
