// What the writer tests share: a fresh database per test on each back end,
// the statement texts every writer hands to the runner, the reports of the
// database-error routine, and one log, in call order, of the further
// programs the writer under test calls.
#pragma once

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/common/writer.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "runtime/call/program.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pgms::testing {

inline constexpr std::string_view kCompany = "01";
inline constexpr std::string_view kUnit = "AB      ";
// What the database-error routine answers in these tests.
inline constexpr int kReported = -7;

// A field of the given width holding `value`, blank-padded on the right.
inline std::string field(std::string_view value, std::size_t width) {
    std::string f(value.substr(0, width));
    f.resize(width, ' ');
    return f;
}

class WriterTest : public erp::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        statement_observer() = [this](std::string_view s) { statements.emplace_back(s); };
    }
    void TearDown() override {
        statement_observer() = nullptr;
        DbTest::TearDown();
    }

    // Calls the program with the fields and the routine tail (company and
    // unit unless `tail` says otherwise); the fields show what it wrote back.
    int call(std::string_view path, std::vector<std::string>& fields, Tail tail = Tail::company_unit) {
        std::vector<std::string> all = fields;
        if (tail == Tail::company_unit) {
            all.emplace_back(kCompany);
            all.emplace_back(kUnit);
        }
        all.emplace_back(db->database_type, 15);
        all.emplace_back(db->env_handle, 4);
        all.emplace_back(db->conn_handle, 4);
        std::vector<ArgView> views;
        for (std::string& f : all) views.push_back(ArgView{f.data(), f.size()});
        const int rc = Registry::instance().call(path, Args(views.data(), views.size()));
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = all[i];
        return rc;
    }

    // Logs every call of these programs in `calls`, in call order; each
    // answers 0 and changes nothing, unless `answer` says otherwise.
    void record(std::initializer_list<std::string_view> paths, Registry::FakeFn answer = {}) {
        for (std::string_view p : paths) {
            fakes.emplace_back(std::string(p), [this, path = std::string(p), answer](Args a) {
                RecordedCall c{path, {}};
                for (const ArgView& v : a) c.args.emplace_back(v.str());
                calls.push_back(c);
                return answer ? answer(a) : 0;
            });
        }
    }
    // The ids of the logged calls, in order ("DA027C08", ...).
    std::vector<std::string> called() const {
        std::vector<std::string> ids;
        for (const RecordedCall& c : calls) {
            const std::size_t end = c.path.rfind(".DLL");
            const std::size_t start = c.path.rfind('\\') + 1;
            ids.push_back(c.path.substr(start, end - start));
        }
        return ids;
    }

    // One value of the first row (trailing blanks cut), "" without a row.
    std::string one(const std::string& sql) {
        char v[120];
        std::fill(std::begin(v), std::end(v), ' ');
        if (!db::read_one(ctx(), sql, {db::Column{std::span<char>(v, sizeof v), db::Kind::Text}})) return "";
        std::string s(v, sizeof v);
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    int count(const std::string& table, const std::string& where = "1 = 1") {
        return static_cast<int>(erp::testing::row_count(ctx(), table + " WHERE " + where));
    }
    void exec(std::string_view script) { ASSERT_EQ(db->exec(script), ""); }

    std::vector<std::string> statements;
    std::vector<RecordedCall> calls;
    std::list<ScopedFake> fakes;
    int reports = 0;
    RecordingFake reporter{routines::STDR0015, [this](Args) {
                               ++reports;
                               return kReported;
                           }};
};

}  // namespace erp::pgms::testing
