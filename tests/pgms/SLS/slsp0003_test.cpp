// SLSP0003, the contact-letter request screen, through scripted screens on
// both back ends with the real settings store, temporary-path routine,
// submit and letter run: the defaults and the settings, the range checks,
// the run-parameter record against its golden file, the print option's byte
// orders, the lookups, and a request whose file cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "pgms/SLS/SLSP0003.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/LKP/LKPW0005.hpp"
#include "routines/LKP/LKPW0125.hpp"
#include "routines/LKP/LKPW0157.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0036.hpp"
#include "routines/STDR/STDR0037.hpp"
#include "runtime/files/file_status.hpp"
#include "tests/pgms/SLS/sales_screen_rig.hpp"
#include "tests/support/golden.hpp"

namespace erp::sls::slsp0003_test {
namespace {

using testing::pad;
using B = Slsp0003Block;

constexpr std::size_t kMode = offsetof(B, mode), kResult = offsetof(B, result);

using erp::testing::file_bytes;

class Slsp0003 : public testing::SalesScreenTest {
protected:
    Slsp0003() : SalesScreenTest(kSlsp0003Path) {}

    std::string settings() {
        const auto rows = column("SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_PROGRAMA = 'SLSP0003'");
        return rows.empty() ? "<none>" : rows[0];
    }
    screen::ScriptedFrontEnd& check(std::string_view event, std::size_t first, std::size_t last,
                                    std::string_view a, std::string_view b) {
        return fe.step('C', event, {{kResult, "00000"}, {first, std::string(a)}, {last, std::string(b)}});
    }
    screen::ScriptedFrontEnd& end() { return SalesScreenTest::end(kMode); }
    // The submit's calls, with the run-parameter file as it was at the call.
    struct Submitted {
        std::string kind, program, record;
    };
    std::vector<Submitted> submitted;
    std::unique_ptr<ScopedFake> record_submits() {
        return std::make_unique<ScopedFake>(routines::STDR0036, [this](Args a) {
            submitted.push_back({std::string(a[0].str()), std::string(a[1].str()),
                                 file_bytes(files::native_path(a[2].str()))});
            std::memcpy(a[3].data, "00000", 5);
            return 0;
        });
    }
};

// No settings: options "1", "1", "0", "0", "0", "C" and the print option
// bytes "12"; the end inserts them, a later end updates them; option 6
// restarts as "C" whatever was stored.
TEST_P(Slsp0003, DefaultsAndSettings) {
    end();
    run();
    std::string options;
    for (std::size_t at : {offsetof(B, option1), offsetof(B, option2), offsetof(B, option3), offsetof(B, option4),
                           offsetof(B, option5), offsetof(B, option6)})
        options += shown(0, at, 1);
    EXPECT_EQ(options, "11000C");
    EXPECT_EQ(settings(), "11000C12");

    fe.step('C', "SOBRE", {{offsetof(B, option3), "7"}, {offsetof(B, option6), "X"}});
    end();
    rerun();
    EXPECT_EQ(settings(), "11700X12") << "updated";
    end();
    rerun();
    EXPECT_EQ(shown(3, offsetof(B, option3), 1), "7");
    EXPECT_EQ(shown(3, offsetof(B, option6), 1), "C");
}

// Each range refuses a last value below the first; equal values pass.
TEST_P(Slsp0003, RangeChecks) {
    struct Case {
        const char* event;
        std::size_t first, last;
        std::string a, b;
        const char* result;
    };
    const Case cases[] = {
        {"CLIENTE-FIN", offsetof(B, customer_first), offsetof(B, customer_last), "00200", "00100", "00434"},
        {"CLIENTE-FIN", offsetof(B, customer_first), offsetof(B, customer_last), "00100", "00100", "00000"},
        {"REPRESENTANTE", offsetof(B, representative_first), offsetof(B, representative_last), "00010", "00009", "00565"},
        {"REPRESENTANTE", offsetof(B, representative_first), offsetof(B, representative_last), "00009", "00010", "00000"},
        {"ESTADO-EMPRESA", offsetof(B, state_first), offsetof(B, state_last), "SP", "MG", "00582"},
        {"ESTADO-EMPRESA", offsetof(B, state_first), offsetof(B, state_last), "MG", "MG", "00000"},
        {"MUNICIPIO-FIN", offsetof(B, city_first), offsetof(B, city_last), pad("SAO PAULO", 30), pad("SAO", 30), "01168"},
        {"STATUS-EMPRESA", offsetof(B, status_first), offsetof(B, status_last), "B ", "A ", "00611"},
        {"STATUS-EMPRESA", offsetof(B, status_first), offsetof(B, status_last), "A ", "B ", "00000"},
    };
    for (const Case& c : cases) check(c.event, c.first, c.last, c.a, c.b);
    end();
    run();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown(i + 1, kResult, 5), cases[i].result) << cases[i].event << " " << i;
    EXPECT_EQ(shown(1, offsetof(B, head.message), 30), "C\xF3" "digo da Empresa Final n\xE3o po");
}

// A submit writes the 179-byte record (the heading first, the print option
// high byte first at 177) and hands the run the kind "I" with the print
// option low byte first.
TEST_P(Slsp0003, TheSubmitWritesTheGoldenRecord) {
    // The golden record is in the source tree, which ctest names.
    const char* dir = std::getenv("ERP_SOURCE_DIR");
    if (dir == nullptr) GTEST_SKIP() << "ERP_SOURCE_DIR (the source tree) is not set";
    const std::string golden = file_bytes(std::string(dir) + "/tests/pgms/SLS/golden/VNDLEMCP.golden");
    ASSERT_EQ(golden.size(), 179u);
    auto submits = record_submits();
    fe.step('P', "WIN-SLSP0003",
            {{offsetof(B, customer_first), "00100"}, {offsetof(B, customer_last), "00200"},
             {offsetof(B, state_first), "MGSP"}, {offsetof(B, city_first), pad("ARARAQUARA", 30) + pad("SAO PAULO", 30)},
             {offsetof(B, state_lookup), "RJ"}, {offsetof(B, company_type), "C00077"}});
    end();
    run();
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].kind, "I12");
    EXPECT_EQ(submitted[0].program, "SLSI0003");
    EXPECT_EQ(submitted[0].record.substr(0, 179), golden);
    EXPECT_EQ(submitted[0].record.size(), 180u) << "one record and its line end";
}

// With every range at its start value the record holds zeros and blanks;
// through the real submit the letter run reads it, deletes it and answers
// "00000".
TEST_P(Slsp0003, ASubmitCompletesThroughTheLetterRun) {
    std::string path_given;
    const std::string name = "slsp0003_" + erp::testing::backend_name(GetParam()) + "_" + std::to_string(::getpid()) + ".par";
    RecordingFake paths{routines::STDR0037, [&](Args a) {
                            const std::string p = (std::filesystem::temp_directory_path() / name).string();
                            text_store(a[1].bytes(), p);
                            path_given = p;
                            return 0;
                        }};
    fe.step('P', "WIN-SLSP0003");
    end();
    {
        auto submits = record_submits();
        run();
    }
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].record.substr(80, 99), "1" + std::string(10, '0') + "1" + std::string(10, '0') + "0" +
                                                      std::string(4, ' ') + "0" + std::string(60, ' ') + "0" +
                                                      std::string(4, ' ') + "000C21");

    fe.step('P', "WIN-SLSP0003");
    end();
    rerun();
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_FALSE(std::filesystem::exists(path_given)) << "the run deleted its parameter file";
}

// The print options: the window gets PRINT-OPTION high byte first at
// offsets 215-216, the program id at 217-224 and the heading; what it
// leaves there comes back, is submitted low byte first, written high byte
// first, and stored low byte first in the settings.
TEST_P(Slsp0003, PrintOptionByteOrders) {
    std::string seen;
    ScopedFake window{routines::GENP0018, [&](Args a) {
                          seen = std::string(a[0].str().substr(215, 10)) + "|" +
                                 std::string(a[0].str().substr(95, 41));
                          std::memcpy(a[0].data + 215, "AB", 2);
                          return 0;
                      }};
    auto submits = record_submits();
    fe.step('I', "").step('P', "WIN-SLSP0003", {{kResult, "00000"}});
    end();
    run();
    EXPECT_EQ(seen, "21SLSP0003|Emiss\xE3o de Carta de Contato com Clientes ");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].kind, "IBA");
    EXPECT_EQ(submitted[0].record.substr(177, 2), "AB");
    EXPECT_EQ(settings(), "11000CBA");
}

// A file that cannot be written is reported and nothing is submitted.
TEST_P(Slsp0003, ARequestWhoseFileCannotBeWrittenSubmitsNothing) {
    RecordingFake paths{routines::STDR0037, [](Args a) {
                            text_store(a[1].bytes(), "/nonexistent-folder/sub/slsp0003.par");
                            return 0;
                        }};
    RecordingFake file_errors{routines::STDR0028, [](Args) { return 0; }};
    auto submits = record_submits();
    fe.step('P', "WIN-SLSP0003");
    end();
    run();
    EXPECT_TRUE(submitted.empty());
    ASSERT_EQ(file_errors.calls().size(), 1u);
    EXPECT_EQ(file_errors.calls()[0].args[0], "VNDLEMCP");
    EXPECT_EQ(fe.screens().size(), 2u) << "the screen stays open";
}

// The lookups: start mode and key characters given and taken back.
TEST_P(Slsp0003, LookupsGiveAndTakeTheirKeys) {
    std::vector<std::string> given;
    const auto window = [&](std::string answer) {
        return [&given, answer](Args a) {
            given.push_back(std::string(a[0].str().substr(215, 7)));
            std::memcpy(a[0].data + 216, answer.data(), answer.size());
            return 0;
        };
    };
    ScopedFake w5{routines::LKPW0005, window("F00042")};
    ScopedFake w125{routines::LKPW0125, window("RS")};
    ScopedFake w157{routines::LKPW0157, window("AT")};
    fe.step('C', "WIN-LKPW0005", {{offsetof(B, company_type), "C00001"}})
        .step('C', "WIN-LKPW0125", {{offsetof(B, state_lookup), "SP"}})
        .step('C', "WIN-LKPW0157");
    end();
    run();
    EXPECT_EQ(given, (std::vector<std::string>{"3C00001", "1SP    ", "1      "}));
    EXPECT_EQ(shown(1, offsetof(B, company_type), 6), "F00042");
    EXPECT_EQ(shown(2, offsetof(B, state_lookup), 2), "RS");
    EXPECT_EQ(shown(3, offsetof(B, status_lookup), 2), "AT");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Slsp0003);

}  // namespace
}  // namespace erp::sls
