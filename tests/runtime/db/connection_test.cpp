// Handle ids, the connection file and connecting.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/db/connection.hpp"
#include "runtime/db/odbc.hpp"

namespace erp::db::connection_test {
namespace {

TEST(HandleIds, TravelAsFourBytesAndGoStaleWhenReleased) {
    char field[6] = "#####";
    int dummy;
    const Id a = add_handle(HandleKind::Stmt, &dummy);
    ASSERT_NE(a, 0u);
    store_id(field, a);
    EXPECT_EQ(field[4], '#') << "only four bytes are written";
    EXPECT_EQ(load_id(field), a);
    EXPECT_EQ(find_handle(a, HandleKind::Stmt), &dummy);
    EXPECT_EQ(find_handle(a, HandleKind::Conn), nullptr) << "an id names one kind";
    remove_handle(a);
    EXPECT_EQ(find_handle(a, HandleKind::Stmt), nullptr);
    const Id b = add_handle(HandleKind::Stmt, &dummy);
    EXPECT_NE(b, a) << "a reused slot gets a new id";
    EXPECT_EQ(find_handle(a, HandleKind::Stmt), nullptr);
    remove_handle(b);
    char small[3];
    EXPECT_THROW(store_id(small, 1), std::length_error);
    EXPECT_THROW(load_id(small), std::length_error);
    EXPECT_EQ(find_handle(0, HandleKind::Stmt), nullptr);
}

TEST(HandleIds, TableIsBounded) {
    int dummy;
    std::vector<Id> ids;
    for (Id id; (id = add_handle(HandleKind::Stmt, &dummy)) != 0;) ids.push_back(id);
    EXPECT_LE(ids.size(), kMaxHandles - 1);
    EXPECT_GT(ids.size(), kMaxHandles / 2);
    for (Id id : ids) remove_handle(id);
    const Id again = add_handle(HandleKind::Stmt, &dummy);
    EXPECT_NE(again, 0u);
    remove_handle(again);
}

class ConnectionFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("erp-conn-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text, mode_t mode = 0600) {
        const std::string path = (dir / name).string();
        std::ofstream(path) << text;
        chmod(path.c_str(), mode);
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(ConnectionFile, BuildsTheConnectionString) {
    ConnectionConfig c;
    std::string error;
    ASSERT_TRUE(read_connection_file(write("a.cfg", "# sessão local\ndriver = SQLite3\ndatabase=/d/erp.db\n"), c, error))
        << error;
    EXPECT_EQ(c.driver_or_dsn_string, "Driver={SQLite3};Database=/d/erp.db;");
    EXPECT_EQ(c.database_type, "SYBASEANY");
    EXPECT_TRUE(c.password.empty());

    setenv("ERP_TEST_DB_SENHA", "s3;gredo", 1);
    ASSERT_TRUE(read_connection_file(write("b.cfg", "driver=PostgreSQL Unicode\nserver=db1\nport=5432\n"
                                                    "database=erp\nuser=erp\npassword_env=ERP_TEST_DB_SENHA\n"
                                                    "database_type=SYBASEANY\n"),
                                     c, error))
        << error;
    EXPECT_EQ(c.driver_or_dsn_string, "Driver={PostgreSQL Unicode};Server=db1;Port=5432;Database=erp;Uid=erp;");
    EXPECT_EQ(c.password, "s3;gredo");

    const std::string pw = write("senha", "segredo\n", 0600);
    ASSERT_TRUE(read_connection_file(write("c.cfg", "dsn=ERP\npassword_file=" + pw + "\n"), c, error)) << error;
    EXPECT_EQ(c.driver_or_dsn_string, "DSN=ERP;");
    EXPECT_EQ(c.password, "segredo");

    // The same rules for a text already in memory, lines ended by CR LF and
    // the last one by nothing.
    ASSERT_TRUE(read_connection_text("driver=SQLite3\r\ndatabase=/d/erp.db\r\ndatabase_type=SQLSERVER", c, error))
        << error;
    EXPECT_EQ(c.driver_or_dsn_string, "Driver={SQLite3};Database=/d/erp.db;");
    EXPECT_EQ(c.database_type, "SQLSERVER");
    EXPECT_EQ(c.lock_timeout_ms, 5000) << "the default bound of a lock wait";
    ASSERT_TRUE(read_connection_text("driver=SQLite3\nlock_timeout=12\n", c, error)) << error;
    EXPECT_EQ(c.lock_timeout_ms, 12000);
}

// The TLS keys reach the driver: the mode by its own key, the certificate
// files through its list of client-library options (quoted there); the
// driver's logs are turned off at the moment of connecting only.
TEST_F(ConnectionFile, PassesTlsOptionsToTheDriver) {
    ConnectionConfig c;
    std::string error;
    ASSERT_TRUE(read_connection_file(write("tls.cfg", "driver=PostgreSQL Unicode\nserver=db1\nsslmode=verify-full\n"
                                                      "sslrootcert=/etc/erp/raiz.crt\nsslcert=/home/o'x/c.crt\n"
                                                      "sslkey=/home/u/c.key\ndescricao=Produção\n"),
                                     c, error))
        << error;
    EXPECT_EQ(c.driver_or_dsn_string,
              "Driver={PostgreSQL Unicode};Server=db1;SSLmode=verify-full;"
              "pqopt={sslrootcert='/etc/erp/raiz.crt' sslcert='/home/o\\'x/c.crt' sslkey='/home/u/c.key'};");
    for (const char* mode : {"disable", "allow", "prefer", "require", "verify-ca"}) {
        ASSERT_TRUE(read_connection_text(std::string("driver=X\nsslmode=") + mode + "\n", c, error)) << mode;
        EXPECT_EQ(c.driver_or_dsn_string, std::string("Driver={X};SSLmode=") + mode + ";");
    }
    EXPECT_FALSE(read_connection_text("driver=X\nsslmode=on\n", c, error));
    EXPECT_NE(error.find("sslmode"), std::string::npos) << error;
    EXPECT_FALSE(read_connection_text("driver=X\nsslrootcert=\n", c, error));
}

// Against the tests' server, which has no TLS: a connection file asking for
// it is refused by the driver, one that does not ask connects.
TEST_F(ConnectionFile, TheTlsModeReachesTheServer) {
    const char* base = std::getenv("ERP_TEST_PG");
    if (!base || !*base) GTEST_SKIP() << "ERP_TEST_PG não definida";
    const std::string b = base;
    const auto value = [&](const std::string& key) {
        const auto at = b.find(key + "=");
        if (at == std::string::npos) return std::string();
        const auto from = at + key.size() + 1;
        return b.substr(from, b.find(';', from) - from);
    };
    setenv("ERP_TEST_TLS_SENHA", value("Pwd").c_str(), 1);
    const std::string common = "driver=PostgreSQL Unicode\nserver=" + value("Server") + "\nport=" + value("Port") +
                               "\ndatabase=postgres\nuser=" + value("Uid") + "\npassword_env=ERP_TEST_TLS_SENHA\n";
    for (const auto& [mode, connects] : {std::pair{"disable", true}, std::pair{"require", false}}) {
        ConnectionConfig c;
        std::string error;
        ASSERT_TRUE(read_connection_text(common + "sslmode=" + mode + "\n", c, error)) << error;
        Connection s = connect(c);
        EXPECT_EQ(s.ok(), connects) << mode << ": " << s.error;
        EXPECT_EQ(s.error.find(value("Pwd")), std::string::npos);
        disconnect(s.env, s.conn);
    }
    unsetenv("ERP_TEST_TLS_SENHA");
}

// A connection file another user could write might point the programs at
// another server: refused, as a password file others can read is.
TEST_F(ConnectionFile, RefusesAFileOthersCanWrite) {
    for (mode_t mode : {0666, 0620, 0602}) {
        ConnectionConfig c;
        std::string error;
        EXPECT_FALSE(read_connection_file(write("aberto.cfg", "driver=SQLite3\n", mode), c, error)) << mode;
        EXPECT_NE(error.find("grava"), std::string::npos) << error;
    }
    ConnectionConfig c;
    std::string error;
    EXPECT_TRUE(read_connection_file(write("fechado.cfg", "driver=SQLite3\n", 0644), c, error)) << error;
}

TEST_F(ConnectionFile, RefusesWhatItCannotTrust) {
    const std::string open_pw = write("senha-aberta", "segredo\n", 0644);
    unsetenv("ERP_TEST_DB_NADA");
    const std::string cases[] = {
        "driver=SQLite3\npassword=segredo\n",             // a password in the file
        "driver=SQLite3\npasword_env=X\n",                // unknown key
        "database=/d/erp.db\n",                           // no driver
        "driver=SQLite3\ndsn=ERP\n",                      // both
        "driver=SQLite3\ndatabase\n",                     // no '='
        "driver=SQLite3\npassword_env=ERP_TEST_DB_NADA\n",  // variable not set
        "driver=SQLite3\npassword_file=" + open_pw + "\n",  // readable by others
        "driver=SQLite3\ndatabase=/d/x}y.db\n",           // cannot be quoted
        "driver=SQLite3\nlock_timeout=0\n",               // an unbounded wait
        "driver=SQLite3\nlock_timeout=601\n",             // too long
        "driver=SQLite3\nlock_timeout=5s\n",              // seconds, digits only
        "driver=SQLite3\nlock_timeout=\n",
    };
    for (const std::string& text : cases) {
        ConnectionConfig c;
        std::string error;
        EXPECT_FALSE(read_connection_file(write("x.cfg", text), c, error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find("segredo"), std::string::npos);
        error.clear();
        EXPECT_FALSE(read_connection_text(text, c, error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find("segredo"), std::string::npos);
    }
    ConnectionConfig c;
    std::string error;
    EXPECT_FALSE(read_connection_file((dir / "none.cfg").string(), c, error));
}

// A refused line says what is wrong with it: a misspelt key is named (the
// value never shown), a line without "=" is said to lack it.
TEST_F(ConnectionFile, ARefusedLineNamesItsKey) {
    const struct {
        std::string text, said;
    } cases[] = {
        {"drvier=SQLite3\n", "linha 1 inválida: chave desconhecida \"drvier\""},
        {"driver=SQLite3\nsslmod=segredo\n", "linha 2 inválida: chave desconhecida \"sslmod\""},
        {"driver=SQLite3\ndatabase\n", "linha 2 inválida: falta o sinal ="},
    };
    for (const auto& c : cases) {
        ConnectionConfig config;
        std::string error;
        EXPECT_FALSE(read_connection_text(c.text, config, error)) << c.text;
        EXPECT_EQ(error.rfind(c.said, 0), 0u) << error;
        EXPECT_EQ(error.find("segredo"), std::string::npos) << error;
    }
}

TEST_F(ConnectionFile, ConnectsAndDisconnects) {
    const std::size_t envs = live_handles(HandleKind::Env), conns = live_handles(HandleKind::Conn);
    ConnectionConfig c;
    std::string error;
    ASSERT_TRUE(read_connection_file(write("a.cfg", "driver=SQLite3\ndatabase=" + (dir / "erp.db").string() + "\n"), c,
                                     error));
    Connection s = connect(c);
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_NE(find_handle(s.conn, HandleKind::Conn), nullptr);
    disconnect(s.env, s.conn);
    EXPECT_EQ(find_handle(s.conn, HandleKind::Conn), nullptr);
    disconnect(s.env, s.conn);  // stale ids are ignored

    Connection bad = connect(ConnectionConfig{"Driver={Nenhum Driver};", "SYBASEANY", "segredo"});
    EXPECT_FALSE(bad.ok());
    EXPECT_FALSE(bad.error.empty());
    EXPECT_EQ(bad.error.find("segredo"), std::string::npos);
    EXPECT_EQ(live_handles(HandleKind::Env), envs);
    EXPECT_EQ(live_handles(HandleKind::Conn), conns);
}

}  // namespace
}  // namespace erp::db
