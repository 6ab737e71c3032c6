// The NF-e generators on a test database, for company "01" and unit
// "MATRIZ": the session they read it through, a whole run as the batch menu
// starts it (user "OPERADOR") with the progress it shows, and the fixture
// of the tests of such runs.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/SLS/nfe_record_rig.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/lost_connection.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::nfe_run_rig {

// The access keys' numeric codes of a test: drawn from a fixed sequence
// (kFirstCode, then each the next number) instead of at random, so that the
// files a test compares stay the same; put back when it ends.
inline constexpr std::uint32_t kFirstCode = 31415926;
class FixedCodes {
public:
    explicit FixedCodes(std::uint32_t first = kFirstCode) {
        nfe_code_source() = [this] { return next_++; };
        next_ = first;
    }
    ~FixedCodes() { nfe_code_source() = nullptr; }
    FixedCodes(const FixedCodes&) = delete;
    FixedCodes& operator=(const FixedCodes&) = delete;

private:
    std::uint32_t next_ = kFirstCode;
};

inline NfeSession session(const erp::testing::TestDatabase& db) {
    NfeSession s;
    s.company.set("01");
    s.unit.set("MATRIZ  ");
    s.database_type.set(std::string_view(db.database_type, 15));
    std::copy_n(db.env_handle, 4, s.env);
    std::copy_n(db.conn_handle, 4, s.conn);
    return s;
}

struct Outcome {
    erp::testing::BatchRunItems items;  // print path, parameter path, result code
    std::vector<std::string> progress;  // "done/total item", a line a step
};

// Runs the generator `program` ("PGMS\\SLS\\SLSI0001.DLL") with `record` in
// `param_file` (none when null), printing to `print`, RESULT-CODE `code` on
// entry.
inline Outcome run(std::string_view program, const erp::testing::TestDatabase& db, const std::filesystem::path& param_file,
               const std::string* record, const std::string& print, std::string_view code = "00000") {
    Outcome r;
    pgms::batch_progress_observer() = [&r](const pgms::BatchProgress& b) {
        r.progress.push_back(fmt::format("{}/{} {}", b.done, b.total, b.item));
    };
    r.items = erp::testing::run_batch_program(program, {"01", "MATRIZ  "}, db, param_file, record, print, code);
    pgms::batch_progress_observer() = nullptr;
    return r;
}

// The runs of the generator `program` ("SLSI0001") on the test database: its files in the folder
// `folder_name`, the parameter file VNDLCNFE and the print file `print_name`
// in a temporary folder of the test; the server clock at `clock` (year to
// second).
class RunTest : public erp::testing::DbTest {
protected:
    RunTest(std::string_view program, std::string_view folder_name, std::string_view print_name,
            std::string_view clock = "20200305101530")
        : program_(program),
          folder_name_(folder_name),
          print_name_(print_name),
          clock_stamp_(std::string(clock) + "0000000") {}

    void SetUp() override {
        DbTest::SetUp();
        std::filesystem::create_directories(folder());
    }
    void add(const std::string& sql) { ASSERT_EQ(db->exec(sql), ""); }

    std::filesystem::path folder() const { return work_.path() / folder_name_; }
    std::filesystem::path param_file() const { return work_.path() / "VNDLCNFE"; }
    std::filesystem::path print_file() const { return work_.path() / print_name_; }

    // Runs the program with the record (no parameter file when null), its
    // print into `print_override_` when set; answers the result code.
    std::string run(const std::string* record, std::string_view entry_result = "00000") {
        Outcome r = nfe_run_rig::run("PGMS\\SLS\\" + program_ + ".DLL", *db, param_file(), record,
                                 print_override_.empty() ? print_file().string() : print_override_, entry_result);
        print_ = r.items.print;
        progress_ = std::move(r.progress);
        return r.items.result.str();
    }
    std::string run(const NfeRunParameters& p, std::string_view entry_result = "00000") {
        const std::string r = nfe_record_rig::record_of(p);
        return run(&r, entry_result);
    }
    // The same, the run's database session ended under it as it comes to
    // the invoice `item` ("S 0000000124"); answers the result code.
    std::string run_losing_connection_at(const NfeRunParameters& p, std::string_view item) {
        const std::string record = nfe_record_rig::record_of(p);
        bool dropped = false;
        pgms::batch_progress_observer() = [&](const pgms::BatchProgress& b) {
            if (dropped || b.item != item) return;
            dropped = true;
            erp::testing::drop_connection(*db);
        };
        const erp::testing::BatchRunItems r = erp::testing::run_batch_program(
            "PGMS\\SLS\\" + program_ + ".DLL", {"01", "MATRIZ  "}, *db, param_file(), &record, print_file().string());
        pgms::batch_progress_observer() = nullptr;
        EXPECT_TRUE(dropped) << item << " never came";
        return r.result.str();
    }

    // The files in the folder, by name.
    std::vector<std::string> files_in_folder() const {
        std::vector<std::string> names;
        for (const auto& f : std::filesystem::directory_iterator(folder()))
            names.push_back(f.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The rows of a one-column selection, each without its trailing blanks
    // and followed by "|".
    std::string query(const std::string& sql) const {
        std::string out;
        char v[160];
        db::for_each_row(ctx(), sql, {db::Column{std::span<char>(v, sizeof v)}}, [&] {
            out += std::string(v, std::string_view(v, sizeof v).find_last_not_of(' ') + 1) + "|";
            return true;
        });
        return out;
    }

    std::string program_, folder_name_, print_name_, clock_stamp_;
    erp::testing::TempFolder work_;
    std::string print_override_;
    Text<256> print_;
    std::vector<std::string> progress_;
    FixedCodes codes_;
    ScopedFake clock_{routines::STDR0033, [this](Args a) {
                          text_store(a[0].bytes(), clock_stamp_);
                          return 0;
                      }};
};

}  // namespace erp::sls::nfe_run_rig
