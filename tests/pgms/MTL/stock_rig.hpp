// What the stock screens' tests share: the screen program on a test
// database, its steps with RESULT cleared first (as each window's "before"
// does), what the screens showed, the launcher that grants every window and
// the server's clock at 10/12/2026 09:30.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/frame/screen_frame.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "tests/pgms/MTL/screen_rig.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::mtl::testing {

class StockScreenTest : public ScreenOnDb {
protected:
    // The screen's call path, and where its RESULT-CODE and screen mode stand.
    StockScreenTest(std::string_view path, std::size_t result_at, std::size_t mode_at)
        : result_at_(result_at), mode_at_(mode_at) {
        program_path = path;
        area = erp::testing::test_caller_area(path);
    }

    std::string count(const std::string& from_where) {
        return std::to_string(erp::testing::row_count(ctx(), from_where));
    }
    std::string shown(std::size_t screen, std::size_t offset, std::size_t width) {
        return fe.screen_at(screen).data.substr(offset, width);
    }
    std::string last(std::size_t offset, std::size_t width) { return shown(fe.screens().size() - 1, offset, width); }
    screen::ScriptedFrontEnd& event(char letter, const char* name, std::vector<screen::FieldSetting> fields = {}) {
        fields.insert(fields.begin(), {result_at_, "00000"});
        return fe.step(letter, name, std::move(fields));
    }
    void end() {
        fe.step(' ', "", {{mode_at_, "F"}});
        run();
    }
    std::string result_after() { return last(result_at_, 5); }

    RecordingFake launcher{std::string(frame::kLauncher), [](Args a) {
                               const std::string target(a[2].str().substr(0, 8));
                               if (a[0].data[0] == 'I')
                                   text_store(a[3].bytes(), "PGMS\\" + target.substr(0, 3) + "\\" + target + ".DLL");
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
    ScopedFake clock{routines::STDR0033, [](Args a) {
                         text_store(a[0].bytes(), "202612100930000000   ");
                         return 0;
                     }};

private:
    std::size_t result_at_, mode_at_;
};

}  // namespace erp::mtl::testing
