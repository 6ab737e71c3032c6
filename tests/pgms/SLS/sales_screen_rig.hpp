// What the sales screens' tests share: a screen started with the caller's
// common area on a test database, the scripted front end, the launcher as a
// fake handing out the usual paths, and the locks a user holds.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/GEN/GENP0003.hpp"
#include "routines/STDR/STDR0036.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/caller_area.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::testing {

using erp::testing::pad;

// The caller's area: company "01", unit "UNID01", user "ANA", first call.
inline CommonArea caller_area() {
    return erp::testing::test_caller_area(routines::GENP0003, "EMPRESA DEMONSTRACAO");
}

// A screen program at `path` on a test database.
class SalesScreenTest : public erp::testing::DbTest {
protected:
    explicit SalesScreenTest(std::string_view path) : path_(path) {}
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
    }
    void TearDown() override {
        cancel(path_);
        DbTest::TearDown();
    }
    void run() { call(path_, area, env, conn); }
    // Runs the program again from its first call.
    void rerun() {
        cancel(path_);
        area.first_call.set("S");
        run();
    }
    std::string shown(std::size_t screen, std::size_t offset, std::size_t width) const {
        return fe.screen_at(screen).data.substr(offset, width);
    }
    // The mode byte "F": the screen ends after the step.
    screen::ScriptedFrontEnd& end(std::size_t mode_offset) { return fe.step(' ', "", {{mode_offset, "F"}}); }
    // Every lock ANA holds: table name and key, blanks cut.
    std::vector<std::string> locks() {
        std::vector<std::string> out;
        char table[8], key[80];
        db::for_each_row(ctx(),
                         "SELECT ABLOQ_TABELA, ABLOQ_CHAVE FROM GRLABLOQ WHERE ABLOQ_MATRICULA = 'ANA            ' "
                         "ORDER BY ABLOQ_TABELA, ABLOQ_CHAVE",
                         {db::text(table), db::text(key)}, [&] {
                             std::string k(key, 80);
                             out.push_back(std::string(table, 8) + "|" + k.substr(0, k.find_last_not_of(' ') + 1));
                             return true;
                         });
        return out;
    }
    // The first column of every row, blanks cut at the end.
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> out;
        char value[200];
        db::for_each_row(ctx(), sql, {db::text(value)}, [&] {
            std::string v(value, sizeof value);
            out.push_back(v.substr(0, v.find_last_not_of(' ') + 1));
            return true;
        });
        return out;
    }

    // The batch submissions (STDR0036) while the fake lives: every argument,
    // with the run-parameter file as it was at the call; each is answered
    // with `answer`.
    struct Submitted {
        std::vector<std::string> args;
        std::string record;
    };
    std::vector<Submitted> submitted;
    std::unique_ptr<ScopedFake> record_submits(const char* answer = "00000") {
        return std::make_unique<ScopedFake>(routines::STDR0036, [this, answer](Args a) {
            Submitted s;
            for (std::size_t i = 0; i < a.size(); ++i) s.args.emplace_back(a[i].str());
            s.record = erp::testing::file_bytes(files::native_path(a[2].str()));
            submitted.push_back(std::move(s));
            std::memcpy(a[3].data, answer, 5);
            return 0;
        });
    }

    std::string path_;
    CommonArea area = caller_area();
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    RecordingFake launcher{std::string(frame::kLauncher), [](Args a) {
                               if (a[0].data[0] == 'I') {
                                   const std::string id(a[2].data, 8);
                                   text_store(a[3].bytes(), "PGMS\\" + id.substr(0, 3) + "\\" + id + ".DLL");
                               }
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
};

}  // namespace erp::sls::testing
