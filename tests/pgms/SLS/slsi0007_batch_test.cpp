// The invoice proof print run by hand with erp-batch: parameter file and
// print path from the command line, progress per invoice on the error
// stream, the print where --print says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "apps/batch_main.hpp"
#include "tests/pgms/SLS/slsi0007_support.hpp"

namespace erp::sls::testing::slsi0007_batch_test {
namespace {

class ProofBatch : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return registers_sql(); }
    TempFolder work_;
};

TEST_P(ProofBatch, PrintsARangeByHandWithProgress) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "the connection file names the SQLite file";
    Invoice first, second;
    second.number = "0000000124";
    ASSERT_EQ(db->exec(invoice_sql(first) + line_sql(first, Line{}) + invoice_sql(second) + line_sql(second, Line{})),
              "");
    ProofFakes fakes;
    const fs::path conn = work_.path() / "erp.conn";
    std::ofstream(conn) << "driver=SQLite3\ndatabase=" << db->sqlite_file() << "\n";
    const fs::path params = work_.path() / "faixa.txt";
    std::ofstream(params, std::ios::binary) << parameters("N", "S", "0000000123", "0000000124");
    const fs::path print = work_.path() / "prova.txt";
    setenv("ERP_TEMP_DIR", work_.path().c_str(), 1);
    const char* argv[] = {"erp-batch", "--conn",    conn.c_str(),   "--user",  "OPERADOR",     "--company", "01",
                          "--unit",    "MATRIZ",    "--params",     params.c_str(), "--print", print.c_str(),
                          "SLSI0007"};
    std::ostringstream out, err;
    const int status = apps::batch_main(static_cast<int>(std::size(argv)), argv, out, err);
    unsetenv("ERP_TEMP_DIR");
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(err.str(), "SLSI0007 0 S 0000000123\nSLSI0007 1 S 0000000124\nSLSI0007 2/2\n");
    EXPECT_EQ(out.str(), "SLSI0007: 00000\nRelatório: " + print.string() + "\n");
    const std::string printed = read_file(print);
    EXPECT_NE(printed.find("0000000123"), std::string::npos);
    EXPECT_NE(printed.find("0000000124"), std::string::npos);
    EXPECT_TRUE(fs::exists(params)) << "the user's own parameter file is copied, never deleted";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ProofBatch);

}  // namespace
}  // namespace erp::sls::testing
