// PRDP0002, the request screen of the time-booking check list, through
// scripted screens on both back ends with the real settings store: the
// defaults and the stored flags, the range and date checks, the lookups and
// the print options, the run-parameter record against its golden file and
// the submission, and a parameter file that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pgms/PRD/PRDP0002.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/LKP/LKPW0093.hpp"
#include "routines/LKP/LKPW0107.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0037.hpp"
#include "runtime/call/program.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/pgms/SLS/sales_screen_rig.hpp"
#include "tests/support/golden.hpp"

namespace erp::prd::prdp0002_test {
namespace {

using sls::testing::pad;
using B = Prdp0002Block;

constexpr std::size_t kMode = offsetof(B, mode), kResult = offsetof(B, result);

class Prdp0002 : public sls::testing::SalesScreenTest {
protected:
    Prdp0002() : SalesScreenTest(kPrdp0002Path) {}

    std::string settings() {
        const auto rows = column("SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_PROGRAMA = 'PRDP0002'");
        return rows.empty() ? "<none>" : rows[0];
    }
    screen::ScriptedFrontEnd& end() { return SalesScreenTest::end(kMode); }
    std::string flags(std::size_t screen) {
        std::string s;
        for (const std::size_t at : {offsetof(B, order_flag), offsetof(B, operation_flag), offsetof(B, machine_flag),
                                     offsetof(B, date_flag), offsetof(B, summary_flag), offsetof(B, subcentre_flag)})
            s += shown(screen, at, 1);
        return s;
    }
};

// First use: every range flag "1", no summary, print choice "12"; the end
// inserts them; changed flags are updated and shown at the next start.
TEST_P(Prdp0002, DefaultsWithoutSettingsAndStoredSettings) {
    end();
    run();
    EXPECT_EQ(flags(0), "111101");
    EXPECT_EQ(shown(0, kResult, 5), "00000");
    EXPECT_EQ(shown(0, offsetof(B, first_order), 10), "0000000000");
    EXPECT_EQ(settings(), "11110121");

    fe.step('C', "SOBRE", {{offsetof(B, machine_flag), "0"}, {offsetof(B, summary_flag), "1"}});
    end();
    rerun();
    EXPECT_EQ(settings(), "11011121") << "updated";
    end();
    rerun();
    EXPECT_EQ(flags(3), "110111");
}

// Each range refuses a last value below the first, byte by byte, with its
// message; equal values pass; a check does nothing while a message stands.
// The dates go to STDR0013 and STDR0006.
TEST_P(Prdp0002, RangeAndDateChecks) {
    struct Case {
        const char* event;
        std::size_t first, last;
        std::string a, b;
        const char* result;
    };
    const Case cases[] = {
        {"NUMERO-OP-FIN", offsetof(B, first_order), offsetof(B, last_order), "0000000102", "0000000101", "00674"},
        {"NUMERO-OP-FIN", offsetof(B, first_order), offsetof(B, last_order), "0000000102", "0000000102", "00000"},
        {"OPERACAO-FIN", offsetof(B, first_operation), offsetof(B, last_operation), "00020", "00010", "00272"},
        {"OPERACAO-FIN", offsetof(B, first_operation), offsetof(B, last_operation), "00020", "00020", "00000"},
        {"SUBCENTRO-FIN", offsetof(B, first_subcentre), offsetof(B, last_subcentre), pad("USINAGEM", 15),
         pad("PRENSAS", 15), "00188"},
        {"SUBCENTRO-FIN", offsetof(B, first_subcentre), offsetof(B, last_subcentre), pad("usinagem", 15),
         pad("USINAGEM", 15), "00188"},  // bytes: lower case sorts after upper
        {"SUBCENTRO-FIN", offsetof(B, first_subcentre), offsetof(B, last_subcentre), pad("PRENSAS", 15),
         pad("PRENSAS", 15), "00000"},
        {"RECURSO-FIN", offsetof(B, first_machine), offsetof(B, last_machine), pad("TORNO-2", 15), pad("TORNO-1", 15),
         "00761"},
        {"RECURSO-FIN", offsetof(B, first_machine), offsetof(B, last_machine), pad("TORNO-1", 15), pad("TORNO-1", 15),
         "00000"},
        {"DATA-INI-INI", offsetof(B, first_date), offsetof(B, last_date), "31022026", "01032026", "00018"},
        {"DATA-INI-FIN", offsetof(B, first_date), offsetof(B, last_date), "10112026", "09112026", "00000"},
        {"DATA-INI-FIN", offsetof(B, first_date), offsetof(B, last_date), "10112026", "10112026", "00000"},
    };
    RecordingFake range{routines::STDR0006, [](Args a) {
                            const std::string f(a[0].str()), l(a[1].str());
                            const bool back = l.substr(4) + l.substr(2, 2) + l.substr(0, 2) <
                                              f.substr(4) + f.substr(2, 2) + f.substr(0, 2);
                            std::memcpy(a[2].data, back ? "00019" : "00000", 5);
                            return 0;
                        }};
    for (const Case& c : cases) fe.step('C', c.event, {{kResult, "00000"}, {c.first, c.a}, {c.last, c.b}});
    fe.step('C', "NUMERO-OP-FIN", {{kResult, "00018"}, {offsetof(B, first_order), "0000000999"}});
    end();
    run();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (std::string(cases[i].event) != "DATA-INI-FIN") {
            EXPECT_EQ(shown(i + 1, kResult, 5), cases[i].result) << cases[i].event << " " << i;
        }
    }
    ASSERT_EQ(range.calls().size(), 2u);
    EXPECT_EQ(range.calls()[0].args[0] + range.calls()[0].args[1], "1011202609112026");
    EXPECT_EQ(shown(1, offsetof(B, head.message), 51), "N\xFAmero da OP Final n\xE3o pode ser menor que o Inicial");
    EXPECT_EQ(shown(std::size(cases) + 1, kResult, 5), "00018");
}

// Confirming with a range message pending still writes the record (the
// golden file: dates as typed, the lookup fields left out, the session's
// heading) and submits "I" and the untouched print choice "12".
TEST_P(Prdp0002, ConfirmWritesTheGoldenRecordAndSubmits) {
    area.heading.set("INDUSTRIA DE TESTE S.A.");
    auto submits = record_submits();
    fe.step('C', "NUMERO-OP-FIN", {{offsetof(B, first_order), "0000000102"}, {offsetof(B, last_order), "0000000101"}});
    fe.step('P', "WIN-PRDP0002",
            {{offsetof(B, flags), "XXXXXXXXX"},
             {offsetof(B, machine_flag), "0" + pad("LOOKUP-MAQ", 15) + pad("TORNO-1", 15) + pad("TORNO-2", 15)},
             {offsetof(B, subcentre_flag), "1" + pad("LOOKUP-SUB", 15) + pad("PRENSAS", 15) + pad("USINAGEM", 15)},
             {offsetof(B, order_lookup), "0000000777"},
             {offsetof(B, operation_flag), "10001000020"},
             {offsetof(B, date_flag), "10111202630112026"},
             {offsetof(B, summary_flag), "1"}});
    end();
    run();
    ASSERT_EQ(submitted.size(), 1u);
    const auto& a = submitted[0].args;
    EXPECT_EQ(a[0], "I12");
    EXPECT_EQ(a[1], "PRDI0002");
    EXPECT_EQ(a[4], "PRDP0002");
    EXPECT_EQ(a[5], pad("ANA", 15));
    EXPECT_EQ(a[6] + a[7], "01UNID01  ");
    ASSERT_GE(submitted[0].record.size(), 192u);
    erp::testing::expect_golden(submitted[0].record.substr(0, 192),
                                erp::testing::source_path("tests/pgms/PRD/golden/CPRLAPOP.golden"));
    EXPECT_EQ(shown(2, offsetof(B, flags), 9), std::string(9, ' '));
}

// The lookups get START-MODE "1" and their field, and give it back; a
// window the launcher refuses (already running) leaves "00000". The print
// options get the choice exchanged, the program id and the title, and the
// choice taken back is the one submitted.
TEST_P(Prdp0002, LookupsAndPrintOptions) {
    std::vector<std::string> given;
    const auto window = [&](std::string answer) {
        return [&given, answer](Args a) {
            given.push_back(std::string(a[0].str().substr(215, 16)));
            std::memcpy(a[0].data + 216, answer.data(), answer.size());
            return 0;
        };
    };
    ScopedFake w93{routines::LKPW0093, window("0000000501")};
    ScopedFake w107{routines::LKPW0107, window(pad("PRENSAS", 15))};
    std::string print_area;
    ScopedFake options{routines::GENP0018, [&](Args a) {
                           print_area = std::string(a[0].str());
                           std::memcpy(a[0].data + 215, "34", 2);
                           return 0;
                       }};
    auto submits = record_submits();
    fe.step('C', "WIN-LKPW0093", {{kResult, "00674"}, {offsetof(B, order_lookup), "0000000101"}})
        .step('C', "WIN-LKPW0107")
        .step('I', "WIN-PRDP0002")
        .step('P', "WIN-PRDP0002");
    end();
    run();
    EXPECT_EQ(given, (std::vector<std::string>{"10000000101     ", "1" + std::string(15, ' ')}));
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_EQ(shown(1, offsetof(B, order_lookup), 10), "0000000501");
    EXPECT_EQ(shown(2, offsetof(B, subcentre_lookup), 15), pad("PRENSAS", 15));
    ASSERT_EQ(print_area.size(), 415u);
    EXPECT_EQ(print_area.substr(215, 10), "21PRDP0002");
    EXPECT_EQ(print_area.substr(95, 32), "Relat\xF3rio de Apontamentos por OP");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].args[0], "I43");
    EXPECT_EQ(settings().substr(5, 2), "43");
}

TEST_P(Prdp0002, AWindowAlreadyRunningGivesTheLaunchersBox) {
    RecordingFake refusing{std::string(frame::kLauncher), [](Args a) {
                               text_store(a[5].bytes(), a[0].data[0] == 'I' ? "00356" : "00000");
                               return 0;
                           }};
    fe.step('C', "WIN-LKPW0116", {{kResult, "00000"}});
    end();
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00000");
}

// A parameter file that cannot be written is reported with "CPRLAPOP" and
// ends the program at once; the end step still writes the settings, leaves
// the launcher's table and releases the locks.
TEST_P(Prdp0002, AFileThatCannotBeWrittenEndsThroughTheEndStep) {
    RecordingFake paths{routines::STDR0037, [](Args a) {
                            text_store(a[1].bytes(), "/nonexistent-folder/sub/prdp0002.par");
                            return 0;
                        }};
    RecordingFake file_errors{routines::STDR0028, [](Args) { return 0; }};
    RecordingFake released{routines::DA019R01};
    auto submits = record_submits();
    fe.step('P', "WIN-PRDP0002");
    fe.step('C', "SOBRE");
    run();
    EXPECT_TRUE(submitted.empty());
    ASSERT_EQ(file_errors.calls().size(), 1u);
    EXPECT_EQ(file_errors.calls()[0].args[0], "CPRLAPOP");
    EXPECT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(settings(), "11110121");
    ASSERT_FALSE(launcher.calls().empty());
    EXPECT_EQ(launcher.calls().back().args[0], "E");
    ASSERT_EQ(released.calls().size(), 1u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Prdp0002);

}  // namespace
}  // namespace erp::prd
