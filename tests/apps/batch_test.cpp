// erp-batch: a batch program that calls a routine this installation does not
// have ends the run with a message and a failure status, not an abort.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/batch_main.hpp"
#include "pgms/common/batch_frame.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/testdb.hpp"

namespace erp::apps {
namespace {

// A batch program (the ten-item list) whose first step calls a routine
// nobody registered.
class TSTB9998 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return pgms::BatchListParams::list(); }
    int run(Args) override {
        Text<5> code;
        call("PGMS\\TST\\TSTR9997.DLL", code);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(TSTB9998, "PGMS\\TST\\TSTB9998.DLL");

class ErpBatchCallError : public erp::testing::DbTest {};

TEST_P(ErpBatchCallError, EndsWithAMessageAndAFailureStatus) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "the connection file names the SQLite file";
    const std::string dir = std::filesystem::path(db->sqlite_file()).parent_path().string();
    const std::string conn = dir + "/erp.conn";
    std::ofstream(conn) << "driver=SQLite3\ndatabase=" << db->sqlite_file() << "\n";
    setenv("ERP_TEMP_DIR", dir.c_str(), 1);
    const char* argv[] = {"erp-batch", "--conn", conn.c_str(), "tstb9998"};
    std::ostringstream out, err;
    const int status = batch_main(4, argv, out, err);
    unsetenv("ERP_TEMP_DIR");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("erp-batch: TSTB9998 interrompido: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("TSTR9997"), std::string::npos) << err.str();
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ErpBatchCallError);

}  // namespace
}  // namespace erp::apps
