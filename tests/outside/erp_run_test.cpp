#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/run_args.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0035.hpp"
#include "runtime/call/program.hpp"

namespace erp_run_test {

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status;
    std::string out, err;
};

RunResult run(std::vector<const char*> args) {
    args.insert(args.begin(), "erp-run");
    std::ostringstream out, err;
    const int status = erp::apps::run_main(static_cast<int>(args.size()), args.data(), out, err);
    return {status, out.str(), err.str()};
}

TEST(ErpRun, ConvertsANumberByProgramId) {
    const RunResult r = run({"STDR0018", "-150.5"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "-150.5            \n00000001505000000p\n");
}

TEST(ErpRun, FindsProgramsByIdOrPath) {
    EXPECT_EQ(erp::apps::find_program("stdr0018"), erp::routines::STDR0018);
    EXPECT_EQ(erp::apps::find_program(erp::routines::CHK00250), erp::routines::CHK00250);
    EXPECT_EQ(erp::apps::find_program("STDR9999"), "");
    EXPECT_EQ(run({"STDR9999"}).status, 2);
    EXPECT_NE(run({"--list"}).out.find("PGMS\\DEL\\DA019R01.DLL\n"), std::string::npos);
    EXPECT_NE(run({"--help"}).out.find("Uso: erp-run"), std::string::npos);
}

TEST(ErpRun, TextsAreLatin1CutToTheDeclaredWidth) {
    const auto r = erp::apps::call_with_texts(erp::routines::STDR0035, {"1.2.3.4.5.6", "ação"}, 0, 0);
    EXPECT_EQ(r.shown, (std::vector<std::string>{"1.2.3", "ação    ", "        "}));
    EXPECT_THROW(erp::apps::call_with_texts(erp::routines::STDR0018, {"1", "2", "3"}, 0, 0), erp::CallError);
    EXPECT_EQ(run({"STDR0018", "1", "2", "3"}).status, 2);
}

TEST(ErpRun, HandleMarkersOpenASessionFromTheConnectionFile) {
    const fs::path dir = fs::temp_directory_path() / ("erp-run-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path conn = dir / "erp.conn";
    std::ofstream(conn) << "driver=SQLite3\ndatabase=" << (dir / "t.db").string() << "\n";
    const RunResult r = run({"--conn", conn.c_str(), "STDR0033", "", "01", "UN1", "SYBASEANY", "@ENV", "@CONN"});
    unsetenv("ERP_CONNECTION_FILE");
    fs::remove_all(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string first = r.out.substr(0, r.out.find('\n'));
    EXPECT_EQ(first.find_first_not_of("0123456789"), 18u) << r.out;
}

}  // namespace

}  // namespace erp_run_test
