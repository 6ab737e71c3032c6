// The routines behind the cost reports' work file: STDR0039 kind "I" gives
// a new path of this run, STDR0019 mode "D" deletes it, and only it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::work_file_routines_test {
namespace {

TEST(WorkFileRoutines, ModeDDeletesOnlyAWorkFileThisProcessMade) {
    erp::testing::TempFolder dir;
    setenv("ERP_TEMP_DIR", dir.path().c_str(), 1);
    Text<1> kind("I");
    Text<8> caller("CSGI0003"), base("CSTWHOPR");
    Text<256> path;
    Text<15> type;
    Bin4 env, conn;
    call(routines::STDR0039, kind, caller, base, path, type, env, conn);
    unsetenv("ERP_TEMP_DIR");
    const std::filesystem::path made(std::string(path.trimmed()));
    EXPECT_EQ(made.parent_path(), dir.path());
    EXPECT_EQ(made.filename().string().substr(0, 17), "CSGI0003CSTWHOPR-");
    ASSERT_TRUE(std::filesystem::exists(made));

    // A file the user keeps, named in the same field: mode "D" leaves it.
    const std::filesystem::path kept = dir.path() / "RELATORIO.TXT";
    std::ofstream(kept) << "x";
    Text<1> mode("D");
    Text<256> other(kept.string());
    call(routines::STDR0019, mode, other, type, env, conn);
    EXPECT_TRUE(std::filesystem::exists(kept));
    call(routines::STDR0019, mode, path, type, env, conn);
    EXPECT_FALSE(std::filesystem::exists(made));
}

}  // namespace
}  // namespace erp
