// Every batch program given hostile run-parameter files (NUL bytes of the
// lengths that aborted runs, bytes above 0x7F, letters and digits where
// either may stand, an empty file): it answers a result code and never
// throws; a record of NUL bytes never answers "00000" (but from the wider
// suite's stand-ins of runs this installation does not make, which answer
// "00000" whatever their record); and no run leaves a file of its own (a
// work file, a body file) in the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "pgms/common/batch_frame.hpp"
#include "routines/MTL.hpp"
#include "routines/PUR.hpp"
#include "routines/SLS.hpp"
#include "routines/TLS.hpp"
#include "runtime/call/program.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp {
namespace {

namespace fs = std::filesystem;

class HostileParameterSweep : public erp::testing::DbTest {};

TEST_P(HostileParameterSweep, EveryBatchProgramAnswersAndLeavesNothing) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "one back end is enough for the sweep";
    erp::testing::TempFolder work;
    const fs::path temp = work.path() / "temp";
    fs::create_directories(temp);
    const auto cwd = fs::current_path();
    fs::current_path(work.path());
    setenv("ERP_TEMP_DIR", temp.c_str(), 1);

    struct Hostile {
        const char* name;
        std::string bytes;
        bool nul;
    };
    const Hostile records[] = {
        {"135 NUL", std::string(135, '\0'), true},
        {"224 NUL", std::string(224, '\0'), true},
        {"4000 NUL", std::string(4000, '\0'), true},
        {"NUL inside", std::string(40, 'A') + std::string(1, '\0') + std::string(300, '1'), true},
        {"0xFF", std::string(3000, '\xff'), false},
        {"letters", std::string(3000, 'X'), false},
        {"digits", std::string(3000, '9'), false},
        {"empty", std::string(), false},
    };
    const std::set<std::string> stand_ins = {routines::MTLI0001, routines::MTLI0012,
                                             routines::MTLI0013, routines::PURI0010,
                                             routines::SLSI0003, routines::TLSI0002};
    const auto batch = pgms::BatchListParams::list();
    std::vector<std::string> faults;
    std::size_t programs = 0;
    Registry& r = Registry::instance();
    for (const std::string& path : r.paths()) {
        if (path.starts_with("PGMS\\TST\\")) continue;
        std::vector<std::size_t> widths;
        try {
            widths = r.declared_parameters(path);
        } catch (const std::exception&) {
            continue;
        }
        if (!std::equal(widths.begin(), widths.end(), batch.begin(), batch.end())) continue;
        ++programs;
        for (const Hostile& h : records) {
            const fs::path params = work.path() / "PARAMS";
            {
                std::ofstream out(params, std::ios::binary | std::ios::trunc);
                out.write(h.bytes.data(), static_cast<std::streamsize>(h.bytes.size()));
            }
            const std::string what = path + " " + h.name;
            try {
                const auto items = erp::testing::run_batch_program(path, {"01", "MATRIZ  "}, *db, params, nullptr,
                                                                   (work.path() / "REL").string());
                if (!items.result.is_numeric()) faults.push_back(what + ": no result code");
                else if (h.nul && items.result.view() == "00000" && !stand_ins.contains(path))
                    faults.push_back(what + ": answered 00000");
            } catch (const std::exception& e) {
                faults.push_back(what + ": " + e.what());
            }
            r.cancel(path);
            for (const auto& left : fs::directory_iterator(temp)) {
                faults.push_back(what + ": left " + left.path().filename().string());
                fs::remove_all(left.path());
            }
            fs::remove(work.path() / "REL");
        }
    }
    fs::current_path(cwd);
    unsetenv("ERP_TEMP_DIR");
    EXPECT_GE(programs, 20u);
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : faults) all += f + "\n";
        return all;
    }();
}

ERP_DB_TEST_ON_BOTH_BACKENDS(HostileParameterSweep);

}  // namespace
}  // namespace erp
