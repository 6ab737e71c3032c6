// erp-batch: a batch program that calls a routine this installation does not
// have ends the run with a message and a failure status, not an abort.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "apps/batch_main.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/report_pages.hpp"
#include "runtime/db/statement.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/testdb.hpp"

namespace erp::apps::batch_test {
namespace {

// A connection file naming the test's SQLite file, written beside it, and
// that folder made the runs' temporary folder (ERP_TEMP_DIR, which the test
// unsets at its end): the file's path, for erp-batch's --conn.
std::string sqlite_connection(const erp::testing::TestDatabase& db) {
    const std::string dir = std::filesystem::path(db.sqlite_file()).parent_path().string();
    const std::string conn = dir + "/erp.conn";
    std::ofstream(conn) << "driver=SQLite3\ndatabase=" << db.sqlite_file() << "\n";
    setenv("ERP_TEMP_DIR", dir.c_str(), 1);
    return conn;
}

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
    const std::string conn = sqlite_connection(*db);
    const char* argv[] = {"erp-batch", "--conn", conn.c_str(), "--user", "OPERADOR", "tstb9998"};
    std::ostringstream out, err;
    const int status = batch_main(6, argv, out, err);
    unsetenv("ERP_TEMP_DIR");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("erp-batch: TSTB9998 interrompido: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("TSTR9997"), std::string::npos) << err.str();
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ErpBatchCallError);

// Batch programs that leave "00000" whatever their work met: a statement
// the database refused (D), a file of the error class (F), a failure noted
// by the program (W); nothing failed (C). The end step answers 01599 and
// erp-batch exits with 1.
std::string& tstb9996_mode() {
    static std::string mode;
    return mode;
}

class TSTB9996 : public pgms::BatchProgram {
    std::string_view program_id() const override { return "TSTB9996"; }
    void run_batch(pgms::BatchRun& run) override {
        run.set_result(0);
        char v[8];
        const std::string& mode = tstb9996_mode();
        if (mode == "D") db::read_one(run.context(), "SELECT X FROM NO_SUCH_TABLE", {db::Column{v}});
        if (mode == "F") run.file_ok("30", "TSTFILE ");
        if (mode == "W") run.work_failed("arquivo não movido");
        if (mode == "I") {
            // One document saved as the programs save theirs.
            db::run_save(run.context(), [&] {
                db::StatementRunner w(run.context());
                w.run("INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) "
                      "VALUES ('01', 'MATRIZ  ', 'TST', '0000000001')");
                return w.result();
            });
        }
        if (mode == "P") {
            // One line printed: a print path that cannot be written drops
            // the report.
            pgms::run_with_report(run, pgms::PageHeading{"TSTB9996", "01.00", "TESTE"}, [&](pgms::ReportPages& r) {
                run.check_file(r.line("LINHA UNICA", 1), "TSTFILE ");
                run.finish_report(r, "TSTFILE ");
            });
            return;
        }
        if (mode == "N") return;  // names its print path and writes nothing there
        if (mode == "R") {
            // A report with nothing printed.
            pgms::ReportPages report(run.print_file(), pgms::PageHeading{"TSTB9996", "01.00", "TESTE"});
            run.finish_report(report, "TSTFILE ");
            return;
        }
        run.no_report();
    }
};
ERP_REGISTER_PROGRAM(TSTB9996, "PGMS\\TST\\TSTB9996.DLL");

class BatchEndStep : public erp::testing::DbTest {
protected:
    // Runs the test batch program with its batch list; the print path and
    // the result code come back.
    void run_batch(Text<256>& print, Num<5>& code) {
        Text<8> kind("C");
        Text<256> params;
        Text<15> user("OPERADOR");
        Text<2> company("01");
        Text<8> unit("MATRIZ");
        Text<15> type(std::string_view(db->database_type, 15));
        call("PGMS\\TST\\TSTB9996.DLL", kind, print, params, code, user, company, unit, type, db->env_handle,
             db->conn_handle);
    }
};

TEST_P(BatchEndStep, FailedWorkNeverAnswersSuccess) {
    for (const char* mode : {"D", "F", "W", "C"}) {
        tstb9996_mode() = mode;
        Text<256> print;
        Num<5> code;
        run_batch(print, code);
        EXPECT_EQ(code.view(), std::string_view(mode) == "C" ? "00000" : "01599") << mode;
    }
    tstb9996_mode().clear();
}

// A database made read-only under the run, and on PostgreSQL a server
// that drops the run's session: the document is not saved and the run
// does not answer success.
TEST_P(BatchEndStep, ReadOnlyDatabaseOrLostServerNeverAnswersSuccess) {
    tstb9996_mode() = "I";
    const auto saved = [&] {
        char n[12];
        EXPECT_TRUE(db::read_one(db->second(), "SELECT COUNT(*) FROM GRLANUMS WHERE ANUMS_SERIE = 'TST'",
                                 {db::text(n)}));
        return std::stol(std::string(n, sizeof n));
    };
    const bool sqlite = db->backend() == erp::testing::Backend::SQLite;
    db::StatementRunner(ctx()).run(sqlite ? "PRAGMA query_only = 1"
                                          : "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
    Text<256> print;
    Num<5> code;
    run_batch(print, code);
    EXPECT_EQ(code.view(), "01599") << "read-only";
    EXPECT_EQ(saved(), 0);
    db::StatementRunner(ctx()).run(sqlite ? "PRAGMA query_only = 0"
                                          : "SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE");
    run_batch(print, code);
    EXPECT_EQ(code.view(), "00000") << "writable again";
    EXPECT_EQ(saved(), 1);
    if (!sqlite) {
        char pid[12];
        ASSERT_TRUE(db::read_one(ctx(), "SELECT CAST(pg_backend_pid() AS VARCHAR(11))", {db::text(pid)}));
        char done[1];
        EXPECT_TRUE(db::read_one(db->second(),
                                 "SELECT pg_terminate_backend(" + std::string(pid, strnlen(pid, 11)) + ")",
                                 {db::text(done)}));
        run_batch(print, code);
        EXPECT_EQ(code.view(), "01599") << "server gone";
        EXPECT_EQ(saved(), 1);
    }
    tstb9996_mode().clear();
}

// A report with nothing printed deletes the empty file its caller made and
// an earlier report of the same program (so no earlier page stands there
// as this run's), never another file the user named that held something.
TEST_P(BatchEndStep, NothingPrintedDeletesOnlyAnEmptyPrintFileOrAnEarlierReportOfItsOwn) {
    tstb9996_mode() = "R";
    erp::testing::TempFolder work;
    const std::pair<const char*, bool> files[] = {{"keep", true}, {"", false}, {"TSTB9996 01.00  FALHA", false}};
    for (const auto& [held, kept] : files) {
        const std::string file = (work.path() / (std::string(held).empty() ? "empty.txt" : "held.txt")).string();
        std::ofstream(file) << held;
        Text<256> print(file);
        Num<5> code;
        run_batch(print, code);
        EXPECT_EQ(std::filesystem::exists(file), kept) << held;
        EXPECT_EQ(print.trimmed(), "") << held;
    }
    tstb9996_mode().clear();
}

TEST_P(BatchEndStep, ErpBatchExitsWithAFailureStatus) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "the connection file names the SQLite file";
    const std::string conn = sqlite_connection(*db);
    const char* argv[] = {"erp-batch", "--conn", conn.c_str(), "--user", "OPERADOR", "tstb9996"};
    for (const char* mode : {"W", "C"}) {
        tstb9996_mode() = mode;
        std::ostringstream out, err;
        const int status = batch_main(6, argv, out, err);
        if (std::string_view(mode) == "C") {
            EXPECT_EQ(status, 0) << err.str();
            EXPECT_EQ(out.str(), "TSTB9996: 00000\nSem relatório\n");
        } else {
            EXPECT_EQ(status, 1) << err.str();
            EXPECT_EQ(out.str(), "TSTB9996: 01599 Falha na Leitura do Registro selecionado\nSem relatório\n");
        }
    }
    tstb9996_mode().clear();
    unsetenv("ERP_TEMP_DIR");
}

// What erp-batch says of the report: where it is; that it was dropped and
// why (the run failed: 01599, status 1); that the program named a file it
// never wrote (the run answers 01599 then, whatever the program said).
TEST_P(BatchEndStep, ErpBatchSaysWhetherTheReportWasWritten) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "the connection file names the SQLite file";
    const std::string dir = std::filesystem::path(db->sqlite_file()).parent_path().string();
    const std::string conn = sqlite_connection(*db);
    const std::string written = dir + "/relatorio.txt", no_folder = dir + "/sem-pasta/relatorio.txt",
                      never = dir + "/nunca.txt";
    constexpr std::string_view kFailed = "TSTB9996: 01599 Falha na Leitura do Registro selecionado\n";
    struct Case {
        const char* mode;
        const std::string& print;
        int status;
        std::string out;  // its beginning, when `whole` is false
        bool whole;
    };
    const Case cases[] = {
        {"P", written, 0, "TSTB9996: 00000\nRelatório: " + written + "\n", true},
        {"P", no_folder, 1, std::string(kFailed) + "Relatório não gravado: erro 3", false},
        {"N", never, 1, std::string(kFailed) + "Relatório não gravado: " + never + " não existe\n", true},
    };
    // A device is no report: refused before the run, named (/dev/full
    // would take no byte).
    if (std::filesystem::exists("/dev/full")) {
        tstb9996_mode() = "P";
        const char* argv[] = {"erp-batch", "--conn", conn.c_str(), "--user", "OPERADOR", "--print", "/dev/full", "tstb9996"};
        std::ostringstream out, err;
        EXPECT_EQ(batch_main(8, argv, out, err), 1);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("o caminho /dev/full não é um arquivo comum"), std::string::npos) << err.str();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.print);
        tstb9996_mode() = c.mode;
        const char* argv[] = {"erp-batch", "--conn", conn.c_str(), "--user", "OPERADOR", "--print", c.print.c_str(), "tstb9996"};
        std::ostringstream out, err;
        EXPECT_EQ(batch_main(8, argv, out, err), c.status) << err.str();
        if (c.whole) {
            EXPECT_EQ(out.str(), c.out);
        } else {
            EXPECT_TRUE(out.str().starts_with(c.out)) << out.str();
            EXPECT_NE(out.str().find("no arquivo TSTFILE"), std::string::npos) << out.str();
        }
    }
    EXPECT_NE(erp::testing::file_bytes(written).find("LINHA UNICA"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(no_folder));
    EXPECT_FALSE(std::filesystem::exists(never));
    tstb9996_mode().clear();
    unsetenv("ERP_TEMP_DIR");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(BatchEndStep);

// A run that streams its rows reports them without a total: erp-batch
// shows the count alone, never "/0".
class TSTB9994 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return pgms::BatchListParams::list(); }
    int run(Args list) override {
        pgms::BatchRun run(list, "TSTB9994");
        run.progress(1, 0, "primeiro");
        run.progress(2, 3, "segundo");
        return 0;
    }
};
ERP_REGISTER_PROGRAM(TSTB9994, "PGMS\\TST\\TSTB9994.DLL");

// A batch program that keeps the user it was started for.
std::string& tstb9993_user() {
    static std::string user;
    return user;
}
class TSTB9993 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return pgms::BatchListParams::list(); }
    int run(Args a) override {
        tstb9993_user() = a[4].str();
        std::memcpy(a[3].data, "00000", 5);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(TSTB9993, "PGMS\\TST\\TSTB9993.DLL");

// Without --user the run is the installation's: its administrator (the
// first user of priority 0), never the login of the operating system; a
// register without one is refused before the run, saying to give --user.
class ErpBatchUser : public erp::testing::DbTest {};

TEST_P(ErpBatchUser, TheRunTakesTheInstallationsAdministratorUnlessAnotherIsGiven) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "the connection file names the SQLite file";
    const std::string conn = sqlite_connection(*db);
    setenv("LOGNAME", "maria", 1);
    const auto run = [&](std::vector<const char*> argv) {
        tstb9993_user().clear();
        std::ostringstream out, err;
        const int status = batch_main(static_cast<int>(argv.size()), argv.data(), out, err);
        return std::make_pair(status, err.str());
    };
    const auto [none, said] = run({"erp-batch", "--conn", conn.c_str(), "tstb9993"});
    EXPECT_EQ(none, 2);
    EXPECT_NE(said.find("informe --user"), std::string::npos) << said;
    EXPECT_EQ(tstb9993_user(), "");
    // The first administrator of every installation, then a user of
    // priority 1 whose code comes first and a second administrator.
    std::ifstream admin(std::string(std::getenv("ERP_SOURCE_DIR")) + "/schema/install/40-admin.sql");
    ASSERT_TRUE(admin) << "schema/install/40-admin.sql";
    const std::string install((std::istreambuf_iterator<char>(admin)), std::istreambuf_iterator<char>());
    ASSERT_EQ(db->exec(install), "");
    ASSERT_EQ(db->exec("CREATE TEMP TABLE OTHERS AS SELECT * FROM GRLAMATR WHERE AMATR_MATRICULA = 'ADMIN';"
                       "UPDATE OTHERS SET AMATR_MATRICULA = 'AAA', AMATR_PRIORIDADE = '1';"
                       "INSERT INTO GRLAMATR SELECT * FROM OTHERS;"
                       "UPDATE OTHERS SET AMATR_MATRICULA = 'ZELADOR', AMATR_PRIORIDADE = '0';"
                       "INSERT INTO GRLAMATR SELECT * FROM OTHERS;"),
              "");
    EXPECT_EQ(run({"erp-batch", "--conn", conn.c_str(), "tstb9993"}).first, 0);
    EXPECT_EQ(tstb9993_user(), "ADMIN          ");
    EXPECT_EQ(run({"erp-batch", "--conn", conn.c_str(), "--user", "AAA", "tstb9993"}).first, 0);
    EXPECT_EQ(tstb9993_user(), "AAA            ");
    unsetenv("LOGNAME");
    unsetenv("ERP_TEMP_DIR");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ErpBatchUser);

class ErpBatchProgress : public erp::testing::DbTest {};

TEST_P(ErpBatchProgress, ACountWithoutATotalIsShownAlone) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "the connection file names the SQLite file";
    const std::string conn = sqlite_connection(*db);
    const char* argv[] = {"erp-batch", "--conn", conn.c_str(), "--user", "OPERADOR", "tstb9994"};
    std::ostringstream out, err;
    batch_main(6, argv, out, err);
    unsetenv("ERP_TEMP_DIR");
    EXPECT_NE(err.str().find("TSTB9994 1 primeiro\n"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("TSTB9994 2/3 segundo\n"), std::string::npos) << err.str();
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ErpBatchProgress);

}  // namespace
}  // namespace erp::apps
