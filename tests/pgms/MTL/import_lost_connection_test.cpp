// The NF-e import at a lost connection: the server drops the run's session
// (PostgreSQL: the backend ended by another session; SQLite, which never
// loses its file, has its connection marked lost as the driver's failure
// would) while the second of three files is read, and the connection does
// not come back. The run stops at that file: the report names it (the
// connection lost at that document), names no file after it, the run answers a failure code (never "00000"), the
// file and the one after it stay in the folder for the next run, and no
// row of a document is left half written.
#include <string>

#include "runtime/db/connection.hpp"
#include "tests/pgms/MTL/import_support.hpp"
#include "tests/support/lost_connection.hpp"

namespace erp::mtl::testing::import_lost_connection_test {
namespace {

class ImportLostConnection : public ImportDbTest {
protected:
    void TearDown() override {
        db::set_restore_policy({});
        ImportDbTest::TearDown();
    }
    Clock clock;
};

TEST_P(ImportLostConnection, TheRunStopsAtTheFileThatMetTheLoss) {
    // A restore that cannot reach the server: refused by a hook while the
    // test holds it so.
    static bool refuse = false;
    [[maybe_unused]] static const bool hooked = [] {
        db::add_restore_hook([](db::Id, db::Id) { return !refuse; });
        return true;
    }();
    db::set_restore_policy({1, std::chrono::milliseconds(0)});
    in_.write("A.XML", "OK 1");
    in_.write("B.XML", "OK 2");
    in_.write("C.XML", "OK 3");
    bool dropped = false;
    ImportSpec s;
    s.program_id = "MTLI0011";
    s.version = "01.07";
    s.reader = [&](const ReadInput& in) {
        const std::string text(in.bytes);
        if (!dropped && in.file_name == "B.XML") {
            dropped = true;
            refuse = true;
            erp::testing::drop_connection(*db);
        }
        return document(access_key(std::atoi(text.c_str() + 3)), 1, 1, 1, 1);
    };
    const BatchItems r = import(s, in_.path().string());
    refuse = false;
    db::restore(ctx().conn);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(r.result.view(), "01599");
    const std::string printed = report();
    EXPECT_NE(printed.find("B.XML"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("C.XML"), std::string::npos) << printed;
    // B's line says the connection went, as every run stopped by the loss
    // words it, and not that a read failed.
    EXPECT_NE(printed.find("CONEXAO COM O BANCO DE DADOS PERDIDA NO DOCUMENTO B.XML"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Falha"), std::string::npos) << printed;
    // A went in whole; B's rows, if any, are not half there; C waits.
    EXPECT_EQ(in_.files("ESPERA").count("A.XML"), 1u);
    EXPECT_EQ(in_.files().count("C.XML"), 1u);
    EXPECT_EQ(in_.files("ESPERA").count("C.XML"), 0u);
    const int headers = count("UTLWRENF");
    EXPECT_EQ(rows_everywhere(), headers * 5) << "a document of one line, lot, installment and reference per header";
    EXPECT_EQ(in_.files("ESPERA").size(), static_cast<std::size_t>(headers))
        << "each stored document's file under ESPERA, and only those";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ImportLostConnection);

}  // namespace
}  // namespace erp::mtl::testing
