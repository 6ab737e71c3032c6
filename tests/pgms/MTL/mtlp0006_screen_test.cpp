// MTLP0006, the receiving-note screen, through scripted screens with the
// reader and the outside routines as recording fakes: the start and its
// settings, loading and starting a note, lookups and sub-screens, the
// payables check and the lock releases.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0006.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CBX/CBXP0020.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00036.hpp"
#include "routines/CHK/CHK00066.hpp"
#include "routines/CHK/CHK00067.hpp"
#include "routines/CHK/CHK00232.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/LKP/LKPW0017.hpp"
#include "routines/LKP/LKPW0106.hpp"
#include "routines/LKP/LKPW0127.hpp"
#include "routines/STDR/STDR0031.hpp"
#include "runtime/call/program.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/MTL/screen_rig.hpp"

namespace erp::mtl::mtlp0006_screen_test {
namespace {

using namespace erp::mtl::testing;

class Mtlp0006Screen : public ::testing::Test {
protected:
    Mtlp0006Screen() {
        // The reader: a stored note answers "A" with its fields.
        at("MTLV0006").on_call = [this](Args a) {
            const std::string op(a[0].str().substr(0, a[0].str().find_last_not_of(' ') + 1));
            reader_ops.push_back(op + ":" + std::string(a[1].str()));
            if (op == "NUMERO-NRM" && reader_answer == 0) {
                a[108].data[0] = 'A';
                text_store(a[26].bytes(), stored_key);
                text_store(a[19].bytes(), "55");
            }
            at("MTLV0006").answer = op == "NUMERO-NRM" ? reader_answer : 0;
        };
    }
    void TearDown() override { cancel(kMtlp0006Path); }
    Routine& at(const std::string& id) { return rig.at(id); }
    void run() { call(kMtlp0006Path, area, env, conn); }
    // The reader loads a supplier's NF-e (model 55, issued by the
    // supplier) with what `more` stores besides.
    void reader_loads_nfe(std::function<void(Args)> more = {}) {
        at("MTLV0006").on_call = [more](Args a) {
            if (a[0].str().substr(0, 10) != "NUMERO-NRM") return;
            a[108].data[0] = 'A';
            text_store(a[19].bytes(), "55");  // model
            text_store(a[18].bytes(), "1");   // supplier's issue
            if (more) more(a);
        };
    }
    // The next case starts the screen afresh.
    void restart() {
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
    // A shown key ends in the check digit of its first 43 digits.
    static void expect_own_digit(const std::string& key) {
        Text<1> code;
        Text<44> check(key.substr(0, 43) + "X");
        call(routines::STDR0031, code, check);
        EXPECT_EQ(key[43], check.view()[43]);
    }
    screen::FieldSetting number(std::string_view digits) { return {NOTE(nrm_number), std::string(digits)}; }
    std::string shown(std::size_t screen, std::size_t offset, std::size_t width) const {
        return fe.screen_at(screen).data.substr(offset, width);
    }
    std::vector<std::string> released() const {
        std::vector<std::string> out;
        for (const auto& c : locks.calls()) out.push_back(c.args[0] + ":" + c.args[3]);
        return out;
    }

    CommonArea area = caller_area();
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Routines rig;
    std::string& stored_settings = rig.stored_settings;
    std::string stored_key;
    int reader_answer = 0;
    std::vector<std::string> reader_ops;
    RecordingFake locks{std::string(frame::kLockRelease)};
    RecordingFake launcher{std::string(frame::kLauncher), [this](Args a) {
                               const std::string id(a[2].data, 8);
                               if (a[0].data[0] == 'I') {
                                   if (refused.find(id) != std::string::npos) {
                                       text_store(a[5].bytes(), "00356");
                                       return 0;
                                   }
                                   text_store(a[3].bytes(), id == "MTLP0008" ? std::string("PGMS\\TST\\OBSP0008.DLL")
                                                                             : "PGMS\\" + id.substr(0, 3) + "\\" + id + ".DLL");
                               }
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
    std::string refused;
};

TEST_F(Mtlp0006Screen, WithoutSettingsTheDefaultsShowAndTheRecordIsInsertedAtTheEnd) {
    fe.step(' ', "", {{kMode, "F"}});
    run();
    ASSERT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(shown(0, FIELD(partner_reader_code), 1), "G");
    EXPECT_EQ(shown(0, NOTE(supplier_type), 1), "F");
    EXPECT_EQ(shown(0, FIELD(screen_options), 4), "0110");
    EXPECT_EQ(shown(0, FIELD(difference_option), 3), "0NN");
    EXPECT_EQ(shown(0, FIELD(fiscal_code), 4), "    ");
    EXPECT_EQ(shown(0, FIELD(option22), 1), "N");
    EXPECT_EQ(shown(0, FIELD(cost_date), 8), "31012024");
    const auto& writes = at("CHK00194").calls();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].args[0], "I");
    EXPECT_EQ(writes[1].args[2], "MTLP0006");
    // 17184 is stored high byte first: "C" and a blank.
    EXPECT_EQ(writes[1].args[3], pad(std::string("GF0110") + "0NN" + "   " + "    " + "   " + "C N", 80));
    // The fiscal code's settings are read only for a restored record.
    EXPECT_TRUE(at("CHK00165").calls().empty());
}

TEST_F(Mtlp0006Screen, StoredSettingsShowWithPositionNineMendedAndGoBackAsShown) {
    stored_settings = "CJ1234" "1" "SX" "   " "5102" "   " "C " "S";
    fe.step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(shown(0, FIELD(partner_reader_code), 1), "C");
    EXPECT_EQ(shown(0, NOTE(supplier_type), 1), "J");
    EXPECT_EQ(shown(0, FIELD(option9), 1), "N");
    EXPECT_EQ(shown(0, FIELD(fiscal_code), 4), "5102");
    // On screen in the machine's order.
    EXPECT_EQ(shown(0, FIELD(screen_value), 2), " C");
    ASSERT_EQ(at("CHK00165").calls().size(), 1u);
    EXPECT_EQ(at("CHK00165").calls()[0].args[1], "5102");
    const auto& writes = at("CHK00194").calls();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].args[0], "A");
    EXPECT_EQ(writes[1].args[3], pad("CJ12341SN   5102   C S", 80));
}

TEST_F(Mtlp0006Screen, AFailingStartReadShowsABoxAndNoWindowAndStillEnds) {
    at("CHK00121").answer = 3;
    run();
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"Registro não cadastrado"});
    // The reads after it do not run; the end steps do.
    EXPECT_TRUE(at("CHK00097").calls().empty());
    ASSERT_FALSE(at("CHK00194").calls().empty());
    EXPECT_EQ(at("CHK00194").calls().back().args[0], "I");
    ASSERT_FALSE(launcher.calls().empty());
    EXPECT_EQ(launcher.calls().back().args[0], "E");
    EXPECT_EQ(released(), std::vector<std::string>{"1:        "});
}

TEST_F(Mtlp0006Screen, NumberZeroStartsANoteAndListsItsEmptyRows) {
    fe.step('C', "NUMERO-NRM", {number("0000000000")}).step('C', "NUMERO-NRM1").step(' ', "", {{kMode, "F"}});
    run();
    ASSERT_EQ(at("CHK00202").calls().size(), 1u);
    EXPECT_EQ(at("CHK00202").calls()[0].args[1], "NRM");
    EXPECT_EQ(reader_ops, std::vector<std::string>{"LINHAS-NRM:0000000000"});
    EXPECT_EQ(shown(1, kMode, 1), "I");
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    // "NUMERO-NRM1" on a new note: today's date from the server, the
    // duplicate check from the unit's parameters, no delete block.
    EXPECT_EQ(shown(2, FIELD(duplicate_check), 3), "SNN");
    EXPECT_TRUE(released().empty() || released().back() == "1:        ");
}

TEST_F(Mtlp0006Screen, ARefusedNumberOrReadReleasesTheNotesLocks) {
    struct Case {
        const char* number;
        const char* routine;
        int answer;
    } cases[] = {{"0000000000", "CHK00202", 1126}, {"0000000042", "MTLV0006", 3}, {"0000000042", "CHK00210", 2022}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        screen::ScriptedFrontEnd one;
        screen::ScopedFrontEnd in{one};
        locks.clear();
        reader_ops.clear();
        if (std::string(c.routine) == "MTLV0006")
            reader_answer = c.answer;
        else
            at(c.routine).answer = c.answer;
        one.step('C', "NUMERO-NRM", {number(c.number)}).step(' ', "", {{kMode, "F"}});
        run();
        const std::vector<std::string> expected = {"2:ADMANRMC", "2:SUPAOCCD", "2:CGQARCRC", "1:        "};
        EXPECT_EQ(released(), expected);
        EXPECT_EQ(one.screen_at(1).data.substr(kResult, 5), std::to_string(100000 + c.answer).substr(1));
        EXPECT_EQ(std::count_if(reader_ops.begin(), reader_ops.end(),
                                [](const std::string& op) { return op.rfind("LINHAS-NRM", 0) == 0; }),
                  0);
        reader_answer = 0;
        at(c.routine == std::string("MTLV0006") ? "CHK00202" : c.routine).answer = 0;
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

TEST_F(Mtlp0006Screen, ALoadedNoteShowsItsStoredKeyUnchanged) {
    stored_key = "35240312345678000199550010000001231000001238";
    fe.step('C', "NUMERO-NRM", {number("0000000042")}).step('C', "NUMERO-NRM1").step(' ', "", {{kMode, "F"}});
    run();
    const std::vector<std::string> ops = {"NUMERO-NRM:0000000042", "LINHAS-NRM:0000000042"};
    EXPECT_EQ(reader_ops, ops);
    EXPECT_EQ(shown(1, kMode, 1), "A");
    EXPECT_EQ(shown(2, FIELD(access_key), 44), stored_key);
    // A loaded note runs the duplicate-invoice check (the unit asks for it).
    EXPECT_EQ(at("CHK00248").calls().size(), 1u);
}

TEST(AccessKeyDigitTest, ModulusElevenOverTheFirstFortyThreeDigits) {
    const std::pair<std::string, char> keys[] = {{"52060433009911002506550120000007800267301615", '5'},
                                                 {"23140502179938000146550010000658711000658716", '6'}};
    for (const auto& [key, digit] : keys) {
        Text<1> code;
        Text<44> work(key.substr(0, 43) + "X");
        call(routines::STDR0031, code, work);
        EXPECT_EQ(work.view()[43], digit) << key;
    }
    // Remainders 0 (...50) and 1 (...25, ...90) give 0; remainder 2 (...20) gives 9.
    const std::pair<std::string, char> edges[] = {{"50", '0'}, {"25", '0'}, {"90", '0'}, {"20", '9'}};
    for (const auto& [tail, digit] : edges) {
        Text<1> code;
        Text<44> work("35240312345678000199550010000001231000001" + tail + "X");
        call(routines::STDR0031, code, work);
        EXPECT_EQ(work.view()[43], digit) << tail;
    }
}

// An own-issue note takes the company's state into its key as the IBGE code
// of the state the company reader names (its first two-character output;
// the second is the country).
TEST_F(Mtlp0006Screen, AnOwnIssueKeyTakesTheIbgeCodeOfTheCompanysState) {
    screen::ScriptedFrontEnd one;
    screen::ScopedFrontEnd in{one};
    at("CHK00144").on_call = [](Args a) {
        text_store(a[4].bytes(), "012345678000199");
        text_store(a[8].bytes(), "SP");
        text_store(a[9].bytes(), "BR");
    };
    std::string state_asked;
    at("CHK00230").on_call = [&](Args a) {
        state_asked = std::string(a[1].str());
        text_store(a[4].bytes(), "35");
    };
    at("MTLV0006").on_call = [&](Args a) {
        if (a[0].str().substr(0, 10) != "NUMERO-NRM") return;
        a[108].data[0] = 'A';
        text_store(a[19].bytes(), "55");
        text_store(a[22].bytes(), "001");
        text_store(a[18].bytes(), "0");  // own issue
        text_store(a[5].bytes(), "15062025");
        text_store(a[23].bytes(), "123");
    };
    one.step('C', "NUMERO-NRM", {number("0000000042")}).step('C', "NUMERO-NRM1").step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(state_asked, "SP");
    const std::string key = one.screen_at(2).data.substr(FIELD(access_key), 44);
    EXPECT_EQ(key.substr(0, 20), "35" "2506" "12345678000199");
}

TEST_F(Mtlp0006Screen, ALoadedElectronicNoteWithoutKeyBuildsItFromTheHeader) {
    struct Case {
        const char* invoice;
        const char* number;
    } cases[] = {{"12-345", "000012345"}, {"A1B2", "000000012"}, {"9876543210", "876543210"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invoice);
        screen::ScriptedFrontEnd one;
        screen::ScopedFrontEnd in{one};
        reader_loads_nfe([&](Args a) {
            text_store(a[22].bytes(), "001");         // series code
            text_store(a[13].bytes(), "52");          // supplier's state
            text_store(a[8].bytes(), "033009911002506");
            text_store(a[10].bytes(), " ");
            text_store(a[5].bytes(), "15062025");
            text_store(a[23].bytes(), c.invoice);
        });
        one.step('C', "NUMERO-NRM", {number("0000000042")}).step('C', "NUMERO-NRM1").step(' ', "", {{kMode, "F"}});
        run();
        const std::string key = one.screen_at(2).data.substr(FIELD(access_key), 44);
        EXPECT_EQ(key.substr(0, 43), std::string("52") + "2506" + "33009911002506" + "55" + "001" + c.number + "1" +
                                         "00000000");
        expect_own_digit(key);
        restart();
    }
}

TEST_F(Mtlp0006Screen, ATypedMonthIsCheckedBeforeTheDigitIsRecomputed) {
    const std::string typed = "520604330099110025065501200000078002673016" "1" "9";
    fe.step('C', "PER-EMI-CHV", {{NOTE(invoice_type_sintegra), "55"}, {FIELD(access_key), typed}})
        .step('C', "PER-EMI-CHV", {{kResult, "00000"}, {FIELD(access_key) + 2, "0613"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    // 2006-04 is a month: the digit becomes 5.
    EXPECT_EQ(shown(1, FIELD(access_key) + 43, 1), "5");
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    // Month 13 fails the date check and the digit is kept.
    EXPECT_EQ(shown(2, kResult, 5), "00018");
    EXPECT_EQ(shown(2, FIELD(access_key) + 43, 1), "5");
}

TEST_F(Mtlp0006Screen, WithheldValuesAreBaseTimesRateRoundedToCents) {
    struct Case {
        const char* event;
        std::size_t base, rate, value;
        const char *base_digits, *rate_digits, *expected;
    } cases[] = {
        {"CALC-VLR-IRRF", NOTE(nrm_base_irrf), NOTE(nrm_rate_irrf), NOTE(nrm_value_irrf), "000000033333", "0150", "000000000500"},
        {"CALC-VLR-COFRF", NOTE(nrm_base_cofrf), NOTE(nrm_rate_cofrf), NOTE(nrm_value_cofrf), "000000100000", "0150", "000000001500"},
        {"CALC-VLR-INSS", NOTE(nrm_base_inss), NOTE(nrm_rate_inss), NOTE(nrm_value_inss), "000000100000", "0000", "000000000000"},
        {"CALC-VLR-PISRF", NOTE(nrm_base_pisrf), NOTE(nrm_rate_pisrf), NOTE(nrm_value_pisrf), "000000000000", "0165", "000000000000"},
    };
    for (const Case& c : cases) fe.step('C', c.event, {{c.base, c.base_digits}, {c.rate, c.rate_digits}, {c.value, "999999999999"}});
    fe.step(' ', "", {{kMode, "F"}});
    run();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(shown(i + 1, cases[i].value, 12), cases[i].expected) << cases[i].event;
}

TEST_F(Mtlp0006Screen, ArrivalDateChecks) {
    // The cost closing is 31 January 2024 (CHK00096); issue 10 January.
    struct Case {
        const char* mode;
        const char* arrival;
        int inspection;  // CHK00210's answer
        const char* result;
    } cases[] = {{"A", "31012024", 0, "00000"}, {"A", "30012024", 0, "00147"}, {"A", "09012024", 0, "00212"},
                 {"A", "31022024", 0, "00018"}, {"A", "01022024", 2022, "02022"}, {"I", "01022024", 2022, "00000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.arrival);
        screen::ScriptedFrontEnd one;
        screen::ScopedFrontEnd in{one};
        at("CHK00210").answer = c.inspection;
        one.step('C', "DATA-CHE-NRM", {{kMode, c.mode}, {NOTE(nrm_issue_date), "10012024"}, {NOTE(nrm_arrival_date), c.arrival}})
            .step(' ', "", {{kMode, "F"}});
        run();
        EXPECT_EQ(one.screen_at(1).data.substr(kResult, 5), c.result);
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

TEST_F(Mtlp0006Screen, ACostRecordWithoutClosingDateRefusesNoArrival) {
    // The record's closing date blank, as an installation without closings
    // keeps it: the arrival is checked against the issue date alone.
    at("CHK00096").on_call = [](Args a) { text_store(a[1].bytes(), std::string(77, ' ')); };
    fe.step('C', "DATA-CHE-NRM", {{kMode, "I"}, {NOTE(nrm_issue_date), "10012024"}, {NOTE(nrm_arrival_date), "11012024"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00000");
}

TEST_F(Mtlp0006Screen, ArrivalTimeIsSixDigitsAndFourZeros) {
    fe.step('C', "HORA-CHE-NRM", {{FIELD(arrival_time), "083015"}})
        .step('C', "HORA-CHE-NRM", {{FIELD(arrival_time), "246000"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(shown(1, NOTE(nrm_arrival_time), 10), "0830150000");
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_EQ(shown(2, kResult, 5), "00060");
}

TEST_F(Mtlp0006Screen, DeletionChecksOfFreightAndReferencedInvoices) {
    struct Case {
        const char* mode;
        const char* freight;
        const char* referenced;
        const char* status;
        const char* result;
    } cases[] = {{"E", "S", "0000000000", "  ", "00275"}, {"E", "N", "0000000123", " A", "00000"},
                 {"E", "N", "0000000123", "  ", "00000"}, {"E", "N", "0000000123", "A ", "02086"},
                 {"E", "N", "0000000123", " B", "02086"}, {"A", "S", "0000000123", "A ", "00000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.freight + c.status);
        screen::ScriptedFrontEnd one;
        screen::ScopedFrontEnd in{one};
        locks.clear();
        one.step('C', "EXCLUSAO",
                 {{kMode, c.mode},
                  {NOTE(nrm_freight_flag), c.freight},
                  {FIELD(referenced_number), c.referenced},
                  {FIELD(referenced_status), c.status}})
            .step(' ', "", {{kMode, "F"}});
        run();
        EXPECT_EQ(one.screen_at(1).data.substr(kResult, 5), c.result);
        // A refusal releases the inspection-report lock.
        const bool refused = std::string(c.result) != "00000";
        EXPECT_EQ(released().front() == "2:CGQARCRC", refused);
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

TEST_F(Mtlp0006Screen, ConfirmedLinesBlockTheDeletion) {
    RecordingFake lines{routines::CHK00067, [](Args a) {
                            text_store(a[34].bytes(), "00872");
                            return 0;
                        }};
    fe.step('C', "CONF-NRM", {{kMode, "A"}, {FIELD(delete_blocked), "NN"}}).step(' ', "", {{kMode, "F"}});
    run();
    ASSERT_EQ(lines.calls().size(), 1u);
    EXPECT_EQ(lines.calls()[0].args[0], "1");
    EXPECT_EQ(shown(1, kResult, 5), "00409");
    EXPECT_EQ(shown(1, FIELD(delete_blocked), 2), "SN");
}

TEST_F(Mtlp0006Screen, DocumentChecksOfNumberFreightTermsAndNoteType) {
    RecordingFake freight_terms{routines::CBXP0020, [](Args a) {
                                    text_store(a[3].bytes(), a[1].str() == "FB" ? "3" : "1");
                                    text_store(a[6].bytes(), "00000");
                                    return 0;
                                }};
    std::string kind = "4", issuer = "1";
    RecordingFake note_type{routines::CHK00232, [&](Args a) {
                                text_store(a[7].bytes(), kind);
                                text_store(a[8].bytes(), issuer);
                                text_store(a[10].bytes(), "00000");
                                return 0;
                            }};
    RecordingFake headers{routines::CHK00066};
    struct Case {
        const char* event;
        std::vector<screen::FieldSetting> fields;
        const char* kind;
        const char* issuer;
        const char* result;
    };
    const std::vector<Case> cases = {
        {"NUMERO-NOTA", {{NOTE(supplier_invoice_number), ""}}, "1", "1", "00210"},
        {"COND-ENTREGA", {{NOTE(nrm_freight_flag), "S"}, {NOTE(freight_terms), "FB"}}, "1", "1", "02022"},
        {"COND-ENTREGA", {{NOTE(nrm_freight_flag), "N"}, {NOTE(freight_terms), "FB"}}, "1", "1", "00000"},
        {"COND-ENTREGA", {{NOTE(nrm_freight_flag), "S"}, {NOTE(freight_terms), "CF"}}, "1", "1", "00000"},
        {"TIPO-NOTA-NRM", {{kMode, "A"}, {FIELD(referenced_number), "0000000005"}}, "4", "1", "02084"},
        {"TIPO-NOTA-NRM", {{kMode, "A"}, {FIELD(referenced_number), "0000000005"}}, "1", "0", "02085"},
        {"TIPO-NOTA-NRM", {{kMode, "A"}, {FIELD(referenced_number), "0000000000"}}, "4", "0", "00000"},
        {"TIPO-NOTA-NRM", {{kMode, "I"}, {FIELD(referenced_number), "0000000005"}}, "4", "0", "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.kind + c.issuer + " " + c.result);
        screen::ScriptedFrontEnd one;
        screen::ScopedFrontEnd in{one};
        kind = c.kind;
        issuer = c.issuer;
        one.step('C', c.event, c.fields).step(' ', "", {{kMode, "F"}});
        run();
        EXPECT_EQ(one.screen_at(1).data.substr(kResult, 5), c.result);
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

TEST_F(Mtlp0006Screen, SupplierReadChecksTaxIdsAndASupplierChange) {
    // Asked by a CNPJ typed (no code), the reader finds supplier 00099.
    RecordingFake partner{routines::CHK00028, [](Args a) {
                              if (a[2].str() == "00000" && a[3].str().find_first_not_of('0') != std::string_view::npos)
                                  text_store(a[2].bytes(), "00099");
                              text_store(a[7].bytes(), "FORN");
                              text_store(a[12].bytes(), "00000");
                              return 0;
                          }};
    RecordingFake change{routines::CHK00067};
    fe.step('C', "NUMERO-NRM", {number("0000000042")})
        .step('C', "COD-EMPRESA")                                    // same supplier: no change check
        .step('C', "COD-EMPRESA", {{NOTE(supplier_code), "00099"}})  // another one: the change check
        .step('C', "CGC-EMPRESA", {{NOTE(supplier_cnpj), "011222333000181"}})
        .step('C', "CGC-EMPRESA", {{kResult, "00000"}, {NOTE(supplier_cnpj), "011222333000182"}})
        .step('C', "CPF-EMPRESA", {{kResult, "00000"}, {NOTE(supplier_cpf), "52998224725"}})
        .step('C', "CPF-EMPRESA", {{kResult, "00000"}, {NOTE(supplier_cpf), "11111111111"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    ASSERT_EQ(change.calls().size(), 3u);  // the three reads after the supplier changed
    EXPECT_EQ(change.calls()[0].args[0], "A");
    EXPECT_EQ(shown(2, NOTE(supplier_short_name), 4), "FORN");
    EXPECT_EQ(shown(4, kResult, 5), "00000");
    EXPECT_EQ(shown(5, kResult, 5), "00095");
    EXPECT_EQ(shown(6, kResult, 5), "00000");
    EXPECT_EQ(shown(7, kResult, 5), "00104");
    // The partner reader runs with the settings' code.
    EXPECT_EQ(partner.calls()[0].args[0], "G");
    // A CNPJ typed over supplier 00099 is read by the number, not by the
    // code shown before.
    bool by_number = false;
    for (const auto& c : partner.calls())
        if (c.args[3] == "011222333000181") {
            by_number = true;
            EXPECT_EQ(c.args[2], "00000");
        }
    EXPECT_TRUE(by_number);
}

TEST_F(Mtlp0006Screen, DeletionLocksTheInspectionReportsOfMarkedLines) {
    // Rows 1 and 3 are lines of the note; row 2 holds data but no mark.
    std::string rows(3 * 186, '0');
    for (int r = 0; r < 3; ++r) rows.replace(r * 186, 3, "00" + std::to_string(r + 1));
    rows[185] = 'X';
    rows[2 * 186 + 185] = 'X';
    rows[186 + 185] = ' ';
    std::vector<std::string> lines;
    RecordingFake inspection{routines::CHK00036, [&](Args a) {
                                 lines.push_back(std::string(a[3].str()));
                                 text_store(a[1].bytes(), a[3].str() == "003" ? "0000000077" : "0000000000");
                                 text_store(a[22].bytes(), "00003");
                                 return 0;
                             }};
    RecordingFake lock{routines::CHK00250, [](Args a) {
                           text_store(a[6].bytes(), "00001");
                           return 0;
                       }};
    fe.step('C', "EXCLUSAO",
            {{kMode, "E"}, {NOTE(line_table_count), "002"}, {NOTE(line_table), rows}, {NOTE(nrm_freight_flag), "N"},
             {FIELD(referenced_number), "0000000000"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(lines, (std::vector<std::string>{"001", "003"}));
    ASSERT_EQ(lock.calls().size(), 1u);
    EXPECT_EQ(lock.calls()[0].args[4], "CGQARCRC");
    EXPECT_EQ(lock.calls()[0].args[5], pad("0000000077", 80));
    EXPECT_EQ(shown(1, kResult, 5), "02055");
    EXPECT_EQ(released().front(), "2:CGQARCRC");
}

TEST_F(Mtlp0006Screen, InclusionNeverLeavesADuplicateRefusal) {
    at("CHK00248").answer = 2087;
    fe.step('C', "NUMERO-NRM", {number("0000000000")})
        .step('C', "NUMERO-NRM1")
        .step('C', "INCLUSAO")
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(shown(3, kResult, 5), "00000");
    EXPECT_EQ(shown(3, FIELD(duplicate_check), 1), "N");
}

// A sub-screen that records what it got and counts its instances.
struct ObservationScreen : Program {
    static inline int instances = 0;
    static inline std::vector<std::string> keys;
    ObservationScreen() { ++instances; }
    std::span<const std::size_t> parameters() const override { return Params<415, 4, 4>::list(); }
    int run(Args a) override {
        keys.push_back(std::string(a[0].str().substr(215, 14)));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(ObservationScreen, "PGMS\\TST\\OBSP0008.DLL");

TEST_F(Mtlp0006Screen, LookupsHandTheirKeyAndTakeTheAnswerBack) {
    // LKPW0017 answers blank: the fiscal class is blanked. LKPW0127 answers
    // "CF". LKPW0005 is refused by the launcher: only RESULT-CODE "00000".
    RecordingFake lkpw0017{routines::LKPW0017, [](Args a) {
                               std::memset(a[0].data + 216, ' ', 196);
                               return 0;
                           }};
    RecordingFake lkpw0127{routines::LKPW0127, [](Args a) {
                               std::memcpy(a[0].data + 216, "CF", 2);
                               return 0;
                           }};
    refused = "LKPW0005";
    fe.step('C', "WIN-LKPW0017", {{FIELD(line.fiscal_class), "73181500"}, {kResult, "00876"}})
        .step('C', "WIN-LKPW0127")
        .step('C', "WIN-LKPW0005", {{FIELD(partner_search), "BUSCA"}, {kResult, "00003"}})
        .step('C', "WIN-MTLP0008", {number("0000000042"), {FIELD(observation_set), "ZZZ"}})
        .step('C', "WIN-MTLP0008")
        .step(' ', "", {{kMode, "F"}});
    ObservationScreen::instances = 0;
    ObservationScreen::keys.clear();
    run();
    ASSERT_EQ(lkpw0017.calls().size(), 1u);
    const std::string& sent = lkpw0017.calls()[0].args[0];
    EXPECT_EQ(sent.substr(0, 40), pad(routines::LKPW0017, 40));
    EXPECT_EQ(sent.substr(93, 2), "NS");
    EXPECT_EQ(sent.substr(215, 1), "1");
    EXPECT_EQ(sent.substr(216, 196), pad("73181500", 196));
    EXPECT_EQ(shown(1, FIELD(line.fiscal_class), 15), std::string(15, ' '));
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_EQ(shown(2, NOTE(freight_terms), 2), "CF");
    EXPECT_EQ(shown(3, FIELD(partner_search), 5), "BUSCA");
    EXPECT_EQ(shown(3, kResult, 5), "00000");
    // MTLP0008 gets the note and the observation set, and is unloaded after
    // each call.
    EXPECT_EQ(ObservationScreen::keys, (std::vector<std::string>{"10000000042ZZZ", "10000000042ZZZ"}));
    EXPECT_EQ(ObservationScreen::instances, 2);
    EXPECT_FALSE(Registry::instance().loaded("PGMS\\TST\\OBSP0008.DLL"));
}

TEST_F(Mtlp0006Screen, OrdersComeBackOnlyWhenTheWindowSaysOneWasChosen) {
    for (const char chosen : {'S', 'N'}) {
        SCOPED_TRACE(chosen);
        screen::ScriptedFrontEnd one;
        screen::ScopedFrontEnd in{one};
        RecordingFake lkpw0106{routines::LKPW0106, [chosen](Args a) {
                                   char* k = a[0].data + 216;
                                   k[109] = chosen;
                                   std::memcpy(k + 110, "N00000000770102", 15);
                                   return 0;
                               }};
        one.step('C', "WIN-LKPW0106", {{NOTE(supplier_code), "00002"}, {NOTE(supplier_short_name), "FORN DOIS"}})
            .step(' ', "", {{kMode, "F"}});
        run();
        const std::string& sent = lkpw0106.calls().at(0).args[0];
        EXPECT_EQ(sent.substr(215, 1), "2");
        EXPECT_EQ(sent.substr(216 + 1, 5), "00002");
        EXPECT_EQ(sent.substr(216 + 32, 9), "FORN DOIS");
        EXPECT_EQ(sent.substr(216 + 108, 2), "PN");
        const std::string order = one.screen_at(1).data.substr(NOTE(po_type), 15);
        EXPECT_EQ(order, chosen == 'S' ? "N00000000770102" : std::string(" 00000000000000"));
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

TEST_F(Mtlp0006Screen, PayablesAreRequiredUnderTheirFourConditions) {
    struct Case {
        const char* mode;
        const char* payables;
        const char* lines;
        const char* state;
        const char* result;
    } cases[] = {{"I", "S", "001", " ", "00880"}, {"A", "S", "002", "N", "00880"}, {"A", "S", "002", "S", "00000"},
                 {"I", "N", "001", " ", "00000"}, {"I", "S", "000", " ", "00000"}, {"E", "S", "001", "N", "00000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.payables + c.lines + c.state);
        screen::ScriptedFrontEnd one;
        screen::ScopedFrontEnd in{one};
        one.step('C', "EXIGE-DUPL",
                 {{kMode, c.mode},
                  {NOTE(invoice_type_payables), c.payables},
                  {NOTE(nrm_line_count), c.lines},
                  {FIELD(payables_state), c.state}})
            .step(' ', "", {{kMode, "F"}});
        run();
        EXPECT_EQ(one.screen_at(1).data.substr(kResult, 5), c.result);
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

TEST_F(Mtlp0006Screen, NoteReleaseFreesThreeTablesAndLineReleaseOne) {
    fe.step('B', "ADMANRMC").step('B', "ADMANRMI").step(' ', "", {{kMode, "F"}});
    run();
    const std::vector<std::string> expected = {"2:ADMANRMC", "2:SUPAOCCD", "2:CGQARCRC", "2:CGQARCRC", "1:        "};
    EXPECT_EQ(released(), expected);
}

// The supplier read writes the issuer's tax id into the key of a supplier's
// NF-e: a company's CNPJ (kind "J" or blank), an individual's CPF after
// three zeros; the check digit follows.
TEST_F(Mtlp0006Screen, TheSupplierReadPutsItsTaxIdIntoTheKey) {
    struct Case {
        const char* kind;
        const char* tax_id;
    } cases[] = {{"J", "12345678000190"}, {" ", "12345678000190"}, {"F", "00052998224725"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        screen::ScriptedFrontEnd one;
        screen::ScopedFrontEnd in{one};
        reader_loads_nfe();
        RecordingFake partner{routines::CHK00028, [&](Args a) {
                                  text_store(a[3].bytes(), "012345678000190");
                                  text_store(a[4].bytes(), "52998224725");
                                  text_store(a[5].bytes(), c.kind);
                                  text_store(a[12].bytes(), "00000");
                                  return 0;
                              }};
        at("CHK00230").on_call = [](Args a) { text_store(a[4].bytes(), "35"); };
        one.step('C', "NUMERO-NRM", {number("0000000042")})
            .step('C', "COD-EMPRESA", {{NOTE(supplier_code), "00010"}})
            .step(' ', "", {{kMode, "F"}});
        run();
        const std::string key = one.screen_at(2).data.substr(FIELD(access_key), 44);
        EXPECT_EQ(key.substr(6, 14), c.tax_id);
        expect_own_digit(key);
        restart();
    }
}

}  // namespace
}  // namespace erp::mtl
