// What the receiving-note screen's tests share: the block's offsets, the
// outside routines as fakes answering a code, and the caller's area.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0006.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CBX/CBXP0020.hpp"
#include "routines/CBX/CBXP0030.hpp"
#include "routines/CHK/CHK00053.hpp"
#include "routines/CHK/CHK00064.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00103.hpp"
#include "routines/CHK/CHK00108.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00165.hpp"
#include "routines/CHK/CHK00193.hpp"
#include "routines/CHK/CHK00194.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00210.hpp"
#include "routines/CHK/CHK00230.hpp"
#include "routines/CHK/CHK00248.hpp"
#include "routines/MTL/MTLP0006.hpp"
#include "routines/MTL/MTLV0006.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/caller_area.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::testing {

using B = Mtlp0006Block;
inline constexpr std::size_t kNote = offsetof(B, note);
inline constexpr std::size_t kF = offsetof(B, fields);
#define NOTE(m) (kNote + offsetof(NrmReaderRecord, m))
#define FIELD(m) (kF + offsetof(Mtlp0006Fields, m))
inline constexpr std::size_t kMode = offsetof(B, head.mode);
inline constexpr std::size_t kResult = offsetof(B, head.result);

using erp::testing::pad;
inline void put_code(const ArgView& a, int code) {
    char digits[6];
    std::snprintf(digits, sizeof digits, "%05d", code);
    std::memcpy(a.data, digits, 5);
}

// An outside routine as a fake that answers a code (0 by default) in its
// RESULT-CODE argument.
struct Routine {
    Routine(std::string path, std::size_t result_at) : result_at(result_at) {
        fake = std::make_unique<RecordingFake>(std::move(path), [this](Args a) {
            if (on_call) on_call(a);
            put_code(a[this->result_at], answer);
            return 0;
        });
    }
    std::size_t result_at;
    int answer = 0;
    std::function<void(Args)> on_call;
    std::unique_ptr<RecordingFake> fake;
    const std::vector<RecordedCall>& calls() const { return fake->calls(); }
};

// The routines around the screen, each a fake answering "00000" unless told
// otherwise, but those named in `real`.
struct Routines {
    using List = std::vector<std::pair<const char*, std::size_t>>;
    // Fakes for the routines listed (path, position of their RESULT-CODE),
    // but those named in `real`; nothing else is set up.
    Routines(const List& routines, const std::vector<std::string>& real) { add(routines, real); }
    explicit Routines(std::vector<std::string> real = {}) {
        const List routines = {
            {routines::CHK00158, 2}, {routines::CHK00143, 2}, {routines::CHK00108, 2},
            {routines::CHK00144, 10}, {routines::CHK00053, 26}, {routines::CHK00230, 7},
            {routines::CHK00096, 2}, {routines::CHK00121, 2}, {routines::CHK00097, 2},
            {routines::CHK00103, 2}, {routines::CBXP0020, 6}, {routines::CBXP0030, 6},
            {routines::CHK00165, 62}, {routines::CHK00202, 3}, {routines::CHK00210, 10},
            {routines::CHK00193, 20}, {routines::CHK00064, 25}, {routines::CHK00248, 8},
            {routines::CHK00194, 4}, {routines::MTLV0006, 109}};
        add(routines, real);
        // The settings store: no record unless the test gives one.
        if (has("CHK00194"))
            at("CHK00194").on_call = [this](Args a) {
                const bool read = a[0].data[0] == ' ';
                if (read && !stored_settings.empty()) text_store(a[3].bytes(), stored_settings);
                at("CHK00194").answer = read && stored_settings.empty() ? 3 : 0;
            };
        // The unit's parameters: duplicate check "S", order flag "P".
        at("CHK00097").on_call = [](Args a) {
            std::string rec(99, ' ');
            rec[85] = 'S';
            rec[86] = 'P';
            text_store(a[1].bytes(), rec);
        };
        at("CHK00096").on_call = [](Args a) {
            std::string rec(77, ' ');
            rec.replace(6, 8, "20240131");
            text_store(a[1].bytes(), rec);
        };
    }
    void add(const List& routines, const std::vector<std::string>& real) {
        for (const auto& [path, at] : routines) {
            bool keep = false;
            for (const std::string& id : real) keep = keep || std::string(path).find(id) != std::string::npos;
            if (!keep) r.emplace(path, std::make_unique<Routine>(path, at));
        }
    }
    bool has(const std::string& id) const {
        for (const auto& [path, routine] : r)
            if (path.find(id) != std::string::npos) return true;
        return false;
    }
    Routine& at(const std::string& id) {
        for (auto& [path, routine] : r)
            if (path.find(id) != std::string::npos) return *routine;
        throw std::logic_error(id);
    }
    std::map<std::string, std::unique_ptr<Routine>> r;
    std::string stored_settings;
};

// The caller's area: company "01", unit "UNID01", user "ANA", first call.
inline CommonArea caller_area() { return erp::testing::test_caller_area(routines::MTLP0006); }

// The receiving-note screen on a test database: the database's handles in
// the caller's area, the scripted front end, run() and one value read back.
class ScreenOnDb : public erp::testing::DbTest {
protected:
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
    void run() { call(program_path, area, env, conn); }
    // The first column of the first row, blanks cut; "<none>" without a row.
    std::string one(const std::string& sql) {
        char value[64] = {};
        std::memset(value, ' ', 63);
        if (!db::read_one(ctx(), sql, {db::text(value)})) return "<none>";
        std::string s(value, 63);
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }

    // The screen under test (the receiving-note screen unless a test says).
    std::string_view program_path = kMtlp0006Path;
    CommonArea area = caller_area();
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
};

}  // namespace erp::mtl::testing
