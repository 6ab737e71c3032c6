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
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pgms/common/batch_frame.hpp"
#include "routines/ACT/ACTI0001.hpp"
#include "routines/CSG/CSGI0002.hpp"
#include "routines/CSG/CSGI0003.hpp"
#include "routines/CSG/CSGI0004.hpp"
#include "routines/GEN/GENI0002.hpp"
#include "routines/KRA/KRAI0001.hpp"
#include "routines/KRA/KRAI0003.hpp"
#include "routines/MTL/MTLI0001.hpp"
#include "routines/MTL/MTLI0002.hpp"
#include "routines/MTL/MTLI0003.hpp"
#include "routines/MTL/MTLI0007.hpp"
#include "routines/MTL/MTLI0011.hpp"
#include "routines/MTL/MTLI0012.hpp"
#include "routines/MTL/MTLI0013.hpp"
#include "routines/PRD/PRDI0002.hpp"
#include "routines/PUR/PURI0003.hpp"
#include "routines/PUR/PURI0004.hpp"
#include "routines/PUR/PURI0010.hpp"
#include "routines/PUR/PURI0011.hpp"
#include "routines/SCH/SCHI0002.hpp"
#include "routines/SCH/SCHI0003.hpp"
#include "routines/SLS/SLSI0001.hpp"
#include "routines/SLS/SLSI0002.hpp"
#include "routines/SLS/SLSI0003.hpp"
#include "routines/SLS/SLSI0007.hpp"
#include "routines/TLS/TLSI0002.hpp"
#include "routines/TXB/TXBI0001.hpp"
#include "routines/TXB/TXBI0002.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "routines/TXB/TXBI0004.hpp"
#include "routines/TXB/TXBI0005.hpp"
#include "routines/ZEL/ZELI0001.hpp"
#include "runtime/call/program.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::parameter_sweep_test {
namespace {

namespace fs = std::filesystem;

// Every registered program that takes the ten-item batch list (the test
// programs of this binary aside).
std::vector<std::string> batch_programs() {
    const auto batch = pgms::BatchListParams::list();
    std::vector<std::string> out;
    Registry& r = Registry::instance();
    for (const std::string& path : r.paths()) {
        if (path.starts_with("PGMS\\TST\\")) continue;
        std::vector<std::size_t> widths;
        try {
            widths = r.declared_parameters(path);
        } catch (const std::exception&) {
            continue;
        }
        if (std::equal(widths.begin(), widths.end(), batch.begin(), batch.end())) out.push_back(path);
    }
    return out;
}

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
    std::vector<std::string> faults;
    std::size_t programs = 0;
    Registry& r = Registry::instance();
    for (const std::string& path : batch_programs()) {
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

// Every registered batch program given no record to select by: an empty
// parameter file, and a record cut short inside its heading text. An empty
// file answers the shared 01442, but where a blank record lists everything
// (PRDI0002's optional ranges, MTLI0007's notes of the company, the cost
// reports CSGI0003 and CSGI0004 run as a first call) and in TXBI0002
// (00578, its own code for a record without the inventory date). A cut record answers 01442 where the
// screen always writes fields past the heading (a folder, dates, a mode,
// the mail options); a report whose ranges are all optional prints under
// the heading it has. The wider suite's stand-ins issue nothing and answer
// "00000". A program missing from the table fails the test, so a new batch
// program states what it does with an empty record.
class EmptyParameterTable : public erp::testing::DbTest {};

TEST_P(EmptyParameterTable, EveryBatchProgramAnswersItsCodeForAnEmptyAndAShortRecord) {
    erp::testing::TempFolder work;
    const fs::path temp = work.path() / "temp";
    fs::create_directories(temp);
    const auto cwd = fs::current_path();
    fs::current_path(work.path());
    setenv("ERP_TEMP_DIR", temp.c_str(), 1);

    struct Expected {
        const char* empty;
        const char* cut;
    };
    constexpr Expected refused{"01442", "01442"}, report{"01442", "00000"}, whole{"00000", "00000"},
                       stand_in{"00000", "00000"};
    const std::map<std::string, Expected> table = {
        {routines::ACTI0001, refused},  {routines::CSGI0002, {"01442", "00003"}},  // its own check of the cut record
        {routines::CSGI0003, whole},
        {routines::CSGI0004, whole},   {routines::GENI0002, report},   {routines::KRAI0001, refused},
        {routines::KRAI0003, report},   {routines::MTLI0002, report},   {routines::MTLI0003, report},
        {routines::MTLI0007, whole},   {routines::MTLI0011, refused},  {routines::PRDI0002, whole},
        {routines::PURI0003, report},   {routines::PURI0004, refused},  {routines::PURI0011, report},
        {routines::SCHI0002, refused},  {routines::SCHI0003, report},   {routines::SLSI0001, refused},
        {routines::SLSI0002, refused},  {routines::SLSI0007, {"01442", "00199"}},  // no company in this database
        {routines::TXBI0001, refused},
        {routines::TXBI0002, {"00578", "00578"}},
        {routines::TXBI0003, report},   {routines::TXBI0004, refused},  {routines::TXBI0005, refused},
        {routines::ZELI0001, refused},
        {routines::MTLI0001, stand_in}, {routines::MTLI0012, stand_in}, {routines::MTLI0013, stand_in},
        {routines::PURI0010, stand_in}, {routines::SLSI0003, stand_in}, {routines::TLSI0002, stand_in},
    };
    std::vector<std::string> faults;
    std::set<std::string> seen;
    Registry& r = Registry::instance();
    for (const std::string& path : batch_programs()) {
        seen.insert(path);
        const auto row = table.find(path);
        if (row == table.end()) {
            faults.push_back(path + ": not in the table");
            continue;
        }
        const std::pair<const char*, std::string> records[] = {{"empty", ""}, {"cut", "INDUSTRIA DEMONSTRACAO"}};
        for (const auto& [name, bytes] : records) {
            const fs::path params = work.path() / "PARAMS";
            {
                std::ofstream out(params, std::ios::binary | std::ios::trunc);
                out << bytes;
            }
            const std::string expected = std::string(name) == "empty" ? row->second.empty : row->second.cut;
            try {
                const auto items = erp::testing::run_batch_program(path, {"01", "MATRIZ  "}, *db, params, nullptr,
                                                                   (work.path() / "REL").string());
                if (items.result.view() != expected)
                    faults.push_back(path + " " + name + ": " + std::string(items.result.view()) + ", not " + expected);
            } catch (const std::exception& e) {
                faults.push_back(path + " " + name + ": " + e.what());
            }
            r.cancel(path);
            fs::remove(work.path() / "REL");
            for (const auto& left : fs::directory_iterator(temp)) fs::remove_all(left.path());
        }
    }
    for (const auto& [path, expected] : table)
        if (!seen.contains(path)) faults.push_back(path + ": in the table but no registered batch program");
    fs::current_path(cwd);
    unsetenv("ERP_TEMP_DIR");
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : faults) all += f + "\n";
        return all;
    }();
}

ERP_DB_TEST_ON_BOTH_BACKENDS(HostileParameterSweep);
ERP_DB_TEST_ON_BOTH_BACKENDS(EmptyParameterTable);

}  // namespace
}  // namespace erp
