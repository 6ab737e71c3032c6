// The machine register GENP0005 through the scripted front end, on both
// back ends: its settings, the read, insert, change and deletion of a
// machine with the real reader, writers and checks, the refusals of a save
// that has nothing read or a machine still in use, and its lookup window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/GEN/GENP0005.hpp"
#include "routines/CHK/CHK00258.hpp"
#include "routines/INS/DA023N01.hpp"
#include "routines/LKP/LKPW0116.hpp"
#include "routines/PRD/PRDP0005.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::gen::testing::genp0005_test {
namespace {

using B = Genp0005Block;
#define AT(m) offsetof(B, m)

using erp::testing::pad;

// Company 01, unit UNID01: PRENSA holds a qualification, FURAD is named
// only by a work group, SERRA by nothing.
class Genp0005Test : public erp::testing::RegisterScreenTest<> {
protected:
    Genp0005Test() : RegisterScreenTest(kGenp0005Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, ABREV_RECURSO, DESC_RECURSO, STATUS_RECURSO) VALUES "
               "('01', 'UNID01  ', 'PRENSA         ', 'Prensa', 'Prensa hidraulica', 'M'), "
               "('01', 'UNID01  ', 'FURAD          ', 'Furadeira', 'Furadeira de coluna', 'M'), "
               "('01', 'UNID01  ', 'SERRA          ', 'Serra', 'Serra de fita', 'P');\n"
               "INSERT INTO CPRAMAQL (AMAQL_EMPRESA, AMAQL_UNIDADE, AMAQL_RECURSO, AMAQL_QUALIFICACAO, AMAQL_DATA_REV) "
               "VALUES ('01', 'UNID01  ', 'PRENSA         ', '02', '99999999');\n"
               "INSERT INTO CPRAGTRE (EMPRESA, UNIDADE, GRUPO_TRABALHO, RECURSO) VALUES "
               "('01', 'UNID01  ', 'G1        ', 'FURAD          ');\n";
    }
    std::string description(const char* machine) {
        return one("SELECT DESC_RECURSO FROM GRLAMAQN WHERE EMPRESA = '01' AND RECURSO = '" + pad(machine, 15) + "'");
    }
    void read(const char* machine) { event('C', "RECURSO", {{AT(machine), pad(machine, 15)}}); }
};

TEST_P(Genp0005Test, SettingsGiveStatusAndOptions) {
    struct Case {
        std::string stored;
        const char* shown;
        const char* written_code;
    };
    for (const Case& c : {Case{"", "MNN", "I"}, Case{"PSS", "PSS", "A"}, Case{"PNX", "PNN", "A"}}) {
        SCOPED_TRACE(c.stored);
        stored_settings = c.stored;
        settings.clear();
        fe = screen::ScriptedFrontEnd{};
        run();
        EXPECT_EQ(after(0, AT(status), 3), c.shown);
        ASSERT_EQ(settings.calls().size(), 2u);
        EXPECT_EQ(settings.calls()[1].args[0], c.written_code);
        EXPECT_EQ(settings.calls()[1].args[3].substr(0, 3), c.shown);
        cancel(kGenp0005Path);
        area.first_call.set("S");
    }
}

TEST_P(Genp0005Test, RegistersChangesAndRefusesASaveWithoutRead) {
    read("NOVA");                                                              // 1
    event('P', "WIN-GENP0005", {{AT(description), pad("Nova maquina", 80)}});  // 2
    read("NOVA");                                                              // 3
    event('P', "WIN-GENP0005", {{AT(description), pad("Alterada", 80)}});      // 4
    // Saved: the lock is gone, so the next save needs the read again.
    event('P', "WIN-GENP0005", {{AT(description), pad("Sem leitura", 80)}});   // 5
    run();
    EXPECT_EQ(after(1, AT(mode), 1), "I");
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(3, AT(mode), 1), "A");
    EXPECT_EQ(after(3, AT(description), 12), "Nova maquina");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(result_after(5), "00003");
    EXPECT_EQ(description("NOVA"), "Alterada");
    EXPECT_EQ(one("SELECT STATUS_RECURSO FROM GRLAMAQN WHERE RECURSO = 'NOVA           '"), "M");
}

TEST_P(Genp0005Test, InUseCheckStopsAtTheFirstTableThatNamesTheMachine) {
    struct Case {
        const char* machine;
        const char* result;
    };
    for (const Case c : {Case{"PRENSA", "02137"}, Case{"FURAD", "01296"}, Case{"SERRA", "00000"}}) {
        SCOPED_TRACE(c.machine);
        fe = screen::ScriptedFrontEnd{};
        RecordingFake check{routines::CHK00258, [](Args a) {
                                // Stands in for the real check with the machines of the fixture.
                                const std::string code(a[0].str()), m(a[1].str().substr(0, 6));
                                const bool found = (code == "001" && m == "PRENSA") || (code == "016" && m == "FURAD ");
                                text_store(a[2].bytes(), !found ? "00000" : code == "001" ? "02137" : "01296");
                                return 0;
                            }};
        read(c.machine);
        event('C', "EXCLUSAO");
        run();
        EXPECT_EQ(result_after(2), c.result);
        // The codes asked: up to the first that names the machine.
        const std::size_t asked = std::string(c.result) == "02137" ? 1 : 16;
        EXPECT_EQ(check.calls().size(), asked);
        cancel(kGenp0005Path);
        area.first_call.set("S");
    }
}

TEST_P(Genp0005Test, AQualifiedMachineIsNeverDeleted) {
    fe.answer('S');  // the one delete that is asked
    read("PRENSA");                                             // 1
    event('P', "WIN-GENP0005", {{AT(mode), "E"}});              // 2: no EXCLUSAO asked
    read("PRENSA");                                             // 3
    event('C', "EXCLUSAO");                                     // 4
    event('P', "WIN-GENP0005", {{AT(mode), "E"}});              // 5
    read("SERRA");                                              // 6
    event('C', "EXCLUSAO");                                     // 7
    event('P', "WIN-GENP0005", {{AT(mode), "E"}});              // 8
    run();
    EXPECT_EQ(result_after(2), "02137");
    EXPECT_EQ(result_after(4), "02137");
    EXPECT_EQ(result_after(5), "02137");
    EXPECT_EQ(description("PRENSA"), "Prensa hidraulica");
    EXPECT_EQ(result_after(8), "00000");
    EXPECT_EQ(description("SERRA"), "<none>");
    // Asked once, then the screen cleared, its message naming the machine.
    std::size_t asked = 0;
    for (const auto& d : fe.dialogs()) asked += d.kind == screen::DialogKind::Options;
    EXPECT_EQ(asked, 1u);
    EXPECT_EQ(after(8, AT(machine), 15), pad("", 15));
    EXPECT_EQ(after(8, AT(description), 10), pad("", 10));
    EXPECT_EQ(latin1_to_utf8(after(8, 2, 62)).rfind("MÁQUINA SERRA EXCLUÍDA", 0), 0u);
}

TEST_P(Genp0005Test, AFailingWriterLeavesNothing) {
    // The insert writer stores the machine, then a statement of it fails.
    RecordingFake errors{routines::STDR0015, [](Args) { return 1; }};
    RecordingFake writer{routines::DA023N01, [this](Args) {
                             db::StatementRunner r(ctx());
                             r.run("INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, DESC_RECURSO) VALUES "
                                   "('01', 'UNID01  ', 'NOVA           ', 'Meio gravado')");
                             return r.run("UPDATE NO_SUCH_TABLE SET X = 1");
                         }};
    read("NOVA");                                                         // 1: new
    event('P', "WIN-GENP0005", {{AT(description), pad("Minha", 80)}});  // 2
    run();
    ASSERT_EQ(writer.calls().size(), 1u);
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(description("NOVA"), "<none>");
}

TEST_P(Genp0005Test, LookupWindowCopiesTheKeyBackWhateverItChose) {
    RecordingFake window{routines::LKPW0116, [](Args a) {
                             // Closed without a choice: the key area as it was handed over, blanked.
                             std::memset(a[0].data + 216, ' ', 15);
                             return 0;
                         }};
    event('C', "WIN-LKPW0116", {{AT(machine), pad("PRENSA", 15)}});
    event('C', "NADA");  // an unknown event does nothing
    run();
    ASSERT_EQ(window.calls().size(), 1u);
    EXPECT_EQ(window.calls()[0].args[0].substr(215, 16), "1" + pad("PRENSA", 15));
    EXPECT_EQ(after(1, AT(machine), 15), pad("", 15));
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(2, AT(head.message), 10), pad("", 10));
}

TEST_P(Genp0005Test, ARefusedLauncherOpensNothingAndLeavesNoMessage) {
    RecordingFake refusing{routines::STDR0038, [](Args a) {
                               text_store(a[5].bytes(), a[0].data[0] == 'I' ? "00356" : "00000");
                               return 0;
                           }};
    RecordingFake qualifications{routines::PRDP0005};
    event('C', "WIN-PRDP0005", {{AT(machine), pad("PRENSA", 15)}});
    run();
    EXPECT_TRUE(qualifications.calls().empty());
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(after(1, AT(head.message), 10), pad("", 10));
}

TEST_P(Genp0005Test, ASecondCallWithFirstCallNContinuesTheScreenset) {
    run();
    area.first_call.set("N");
    run();
    ASSERT_EQ(fe.screens().size(), 2u);
    EXPECT_EQ(fe.screen_at(0).control_letter, 'S');
    EXPECT_EQ(fe.screen_at(1).control_letter, 'C');
    EXPECT_EQ(area.first_call.view(), "N");
}

TEST_P(Genp0005Test, AnOpenedQualificationScreenGetsTheMachineAndModeOne) {
    RecordingFake qualifications{routines::PRDP0005};
    event('C', "WIN-PRDP0005", {{AT(machine), pad("PRENSA", 15)}});
    run();
    ASSERT_EQ(qualifications.calls().size(), 1u);
    EXPECT_EQ(qualifications.calls()[0].args[0].substr(215, 16), "1" + pad("PRENSA", 15));
    EXPECT_EQ(qualifications.calls()[0].args[0].substr(94, 1), "S");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Genp0005Test);

}  // namespace
}  // namespace erp::gen::testing

// The unity unit goes on with the next test file.
#undef AT
