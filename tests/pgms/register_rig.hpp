// What the register screens' tests share: the screen program on a test
// database with the database's handles, its steps with RESULT cleared first
// (as each window's "before" does), what the screen showed after each step,
// the settings store holding no record unless a test gives one, the launcher
// that grants every window but those a test refuses, and a fixed server
// clock when a test asks for one.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00194.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/caller_area.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::testing {

// The launcher STDR0038 as the screens' tests answer it: the window's path
// ("PGMS\LKP\LKPW0098.DLL"), or 00356 for the ids named in `refused`.
inline Registry::FakeFn window_launcher(const std::string& refused) {
    return [&refused](Args a) {
        const std::string target(a[2].str().substr(0, 8));
        if (a[0].data[0] == 'I' && refused.find(target) != std::string::npos) {
            text_store(a[5].bytes(), "00356");
            return 0;
        }
        if (a[0].data[0] == 'I') text_store(a[3].bytes(), "PGMS\\" + target.substr(0, 3) + "\\" + target + ".DLL");
        text_store(a[5].bytes(), "00000");
        return 0;
    };
}

// The session record of the purchasing screens' tests: user ANA of company
// 01, unit UNID01, started from the menu on its first call.
inline void fill_test_session(SessionRecord& session) {
    session.starter_id.set("TREL");
    session.company.set("01");
    session.unit.set("UNID01");
    session.database_type.set("SYBASEANY");
    session.user_id.set("ANA");
    session.user_priority.set(Decimal(3));
    session.flag.set("N");
    session.first_call.set("S");
    session.heading.set("Demonstracao");
    session.start_mode.set("9");
    session.parameters.set("PARAMETROS");
}

// `Area` is what the screen gets from its caller: the common area (made for
// the screen's path) or a session record the test fills in.
template <class Area = CommonArea>
class RegisterScreenTest : public DbTest {
protected:
    // The screen's call path, where its RESULT-CODE and screen mode stand in
    // the block, and the settings routine it reads its options through.
    RegisterScreenTest(std::string_view path, std::size_t result_at, std::size_t mode_at,
                       std::string_view settings_path = routines::CHK00194)
        : program_path(path), result_at_(result_at), mode_at_(mode_at), settings_path_(settings_path) {
        if constexpr (std::is_same_v<Area, CommonArea>) area = test_caller_area(path);
    }

    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
    }
    void TearDown() override {
        cancel(program_path);
        DbTest::TearDown();
    }

    // The first column of the first row, blanks cut; "<none>" without a row.
    std::string one(const std::string& sql) {
        char value[64];
        std::memset(value, ' ', sizeof value);
        if (!db::read_one(ctx(), sql, {db::text(value)})) return "<none>";
        std::string s(value, sizeof value);
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    // A step with RESULT cleared first, as the window does before each key.
    screen::ScriptedFrontEnd& event(char letter, const char* name, std::vector<screen::FieldSetting> fields = {}) {
        fields.insert(fields.begin(), {result_at_, "00000"});
        return fe.step(letter, name, std::move(fields));
    }
    // The steps given, then the end of the screen (mode "F"), run.
    void run() {
        fe.step(' ', "", {{mode_at_, "F"}});
        call(program_path, area, env, conn);
    }
    // A new start: the program's storage gone, first call, no steps.
    void restart() {
        cancel(program_path);
        area.first_call.set("S");
        fe = screen::ScriptedFrontEnd{};
    }
    // What the screen showed when it came back after step n (from 1).
    std::string after(std::size_t n, std::size_t offset, std::size_t width) {
        return fe.screen_at(n).data.substr(offset, width);
    }
    std::string result_after(std::size_t n) { return after(n, result_at_, 5); }
    // The message line after step n (UTF-8).
    std::string message_after(std::size_t n) { return latin1_to_utf8(after(n, 2, 62)); }
    // Step `refused` refused a save naming `label` first, and the next step
    // (the same record corrected, no new read) saved it, saying `saved`.
    void expect_refused_then_saved(std::size_t refused, std::string_view label, std::string_view saved) {
        EXPECT_NE(result_after(refused), "00000");
        EXPECT_EQ(message_after(refused).rfind(label, 0), 0u) << message_after(refused);
        EXPECT_EQ(result_after(refused + 1), "00000");
        EXPECT_NE(message_after(refused + 1).find(saved), std::string::npos) << message_after(refused + 1);
    }
    // The server's clock from now on, as STDR0033 answers it.
    void fix_clock(std::string stamp) {
        clock.emplace(routines::STDR0033, [stamp = std::move(stamp)](Args a) {
            text_store(a[0].bytes(), stamp);
            return 0;
        });
    }

    std::string_view program_path;
    Area area{};
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};

private:
    std::size_t result_at_, mode_at_;
    std::string settings_path_;

protected:
    // The settings store: no record (00003) unless the test stores one.
    std::string stored_settings;
    RecordingFake settings{settings_path_, [this](Args a) {
                               const bool reading = a[0].data[0] == ' ';
                               if (reading && !stored_settings.empty()) text_store(a[3].bytes(), stored_settings);
                               text_store(a[4].bytes(), reading && stored_settings.empty() ? "00003" : "00000");
                               return 0;
                           }};
    // The launcher: every window granted but those named in `refused`.
    std::string refused;
    RecordingFake launcher{routines::STDR0038, window_launcher(refused)};
    std::optional<ScopedFake> clock;
};

}  // namespace erp::testing
