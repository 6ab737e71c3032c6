// erp-batch: a batch program run by hand on a folder, with its progress.
#include <sstream>

#include "apps/batch_main.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/MTL/import_support.hpp"

namespace erp::mtl::testing::erp_batch_test {
namespace {

// An importer whose reader takes "OK <n>" and refuses anything else.
ImportSpec test_spec() {
    ImportSpec s;
    s.program_id = "MTLT9999";
    s.version = "09.99";
    s.reader = [](const ReadInput& in) {
        const std::string text(in.bytes);
        if (text.starts_with("OK ")) return document(access_key(std::atoi(text.c_str() + 3)));
        ReadResult r;
        r.faults.push_back(Fault::of(2111));
        return r;
    };
    return s;
}
class MTLT9999 : public ImportProgram {
public:
    MTLT9999() : ImportProgram(test_spec()) {}
};
ERP_REGISTER_PROGRAM(MTLT9999, "PGMS\\MTL\\MTLT9999.DLL");

class ErpBatch : public ImportDbTest {};

TEST_P(ErpBatch, ImportsAFolderByHandWithProgress) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "the connection file names the SQLite file";
    const fs::path conn = work_.path() / "erp.conn";
    std::ofstream(conn) << "driver=SQLite3\ndatabase=" << db->sqlite_file() << "\n";
    setenv("ERP_TEMP_DIR", work_.path().c_str(), 1);
    in_.write("A.XML", "OK 1");
    in_.write("B.XML", "não é uma nota");
    const std::string folder = in_.path().string();
    const char* argv[] = {"erp-batch", "--conn", conn.c_str(), "--user", "OPERADOR", "mtlt9999", folder.c_str()};
    std::ostringstream out, err;
    const int status = apps::batch_main(7, argv, out, err);
    unsetenv("ERP_TEMP_DIR");
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_EQ(err.str(), "MTLT9999 0/2 A.XML\nMTLT9999 1/2 B.XML\nMTLT9999 2/2\n");
    const std::string shown = out.str();
    ASSERT_TRUE(shown.starts_with("MTLT9999: 00000\nRelatório: ")) << shown;
    const std::string report = read_file(shown.substr(shown.find(": ", 10) + 2, shown.size() - shown.find(": ", 10) - 3));
    EXPECT_NE(report.find("MTLT9999 09.99           " + utf8_to_latin1("Indústria de Teste")), std::string::npos) << report;
    EXPECT_NE(report.find("B.XML"), std::string::npos);
    EXPECT_EQ(in_.files("ESPERA"), std::set<std::string>{"A.XML"});
    EXPECT_EQ(in_.files("ERRO"), std::set<std::string>{"B.XML"});
    EXPECT_EQ(count("UTLWRENF", "WRENF_MATRICULA = 'OPERADOR       ' AND WRENF_EMPRESA = '01'"), 1);
    // The run-parameter file is gone; the report stays.
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(work_.path())) left.insert(e.path().filename().string());
    EXPECT_EQ(left.size(), 2u) << "erp.conn and the report";
}

TEST_P(ErpBatch, RefusesAProgramThatIsNotABatchProgram) {
    const char* argv[] = {"erp-batch", "STDR0018"};
    std::ostringstream out, err;
    EXPECT_EQ(apps::batch_main(2, argv, out, err), 2);
    EXPECT_NE(err.str().find("não é um programa batch"), std::string::npos);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ErpBatch);

}  // namespace
}  // namespace erp::mtl::testing
