// Encrypted sessions against a test server with TLS on (tls_server.sh
// starts it with certificates made for the run): the connection file's
// sslmode and sslrootcert give a session the server itself reports as
// encrypted, and a server whose certificate the named authority did not
// sign is refused with the client library's reason, which says so.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/db/connection.hpp"
#include "runtime/db/runner.hpp"

namespace erp::db::tls_server_test {
namespace {

class TlsServer : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("ERP_TEST_TLS_PG");
        const char* certs = std::getenv("ERP_TEST_TLS_DIR");
        if (!base || !*base || !certs || !*certs) GTEST_SKIP() << "rode pelo tls_server.sh";
        base_ = base;
        certs_ = certs;
        dir_ = std::filesystem::temp_directory_path() / ("erp-tls-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        setenv("ERP_TEST_TLS_SENHA", value("Pwd").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("ERP_TEST_TLS_SENHA");
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    // One key of the server's ODBC connection string.
    std::string value(const std::string& key) const {
        const auto at = base_.find(key + "=");
        if (at == std::string::npos) return {};
        const auto from = at + key.size() + 1;
        return base_.substr(from, base_.find(';', from) - from);
    }
    // A connection file to the test server by host name, with the lines given.
    ConnectionConfig config(const std::string& lines) {
        const std::string path = (dir_ / "erp.conn").string();
        std::ofstream(path) << "driver=PostgreSQL Unicode\nserver=localhost\nport=" << value("Port")
                            << "\ndatabase=postgres\nuser=" << value("Uid")
                            << "\npassword_env=ERP_TEST_TLS_SENHA\n"
                            << lines;
        chmod(path.c_str(), 0600);
        ConnectionConfig c;
        std::string error;
        EXPECT_TRUE(read_connection_file(path, c, error)) << error;
        return c;
    }
    // What the server says of this session's encryption ("1 TLSv1.3": the
    // driver gives a boolean as a digit), or the connection's failure.
    std::string session_tls(const ConnectionConfig& c) {
        Connection s = connect(c);
        if (!s.ok()) return "recusada: " + s.error;
        char ssl[1], version[10];
        const DbContext ctx{"SYBASEANY", s.env, s.conn};
        const bool read = read_one(ctx, "SELECT ssl, version FROM pg_stat_ssl WHERE pid = pg_backend_pid()",
                                   {Column{ssl}, Column{version}});
        disconnect(s.env, s.conn);
        if (!read) return "sem linha em pg_stat_ssl";
        std::string out(ssl, 1);
        out += ' ';
        out += std::string(version, sizeof version);
        return out.substr(0, out.find_last_not_of(' ') + 1);
    }
    std::string ca(const char* name) const { return "sslrootcert=" + certs_ + "/" + name + ".crt\n"; }

    std::string base_, certs_;
    std::filesystem::path dir_;
};

TEST_F(TlsServer, TheConnectionFileGivesAnEncryptedSession) {
    EXPECT_EQ(session_tls(config("sslmode=disable\n")), "0") << "the server still takes plain sessions";
    EXPECT_EQ(session_tls(config("sslmode=require\n")).substr(0, 5), "1 TLS");
    EXPECT_EQ(session_tls(config("sslmode=verify-full\n" + ca("raiz"))).substr(0, 5), "1 TLS");
}

TEST_F(TlsServer, AServerTheAuthorityDidNotSignIsRefused) {
    const std::string answer = session_tls(config("sslmode=verify-full\n" + ca("outra")));
    EXPECT_TRUE(answer.starts_with("recusada: 08001 ")) << answer;
    EXPECT_NE(answer.find("certificate verify failed"), std::string::npos) << answer;
    EXPECT_EQ(answer.find(value("Pwd")), std::string::npos);
    EXPECT_TRUE(server_certificate_refused(answer));
    // verify-ca checks the same authority, without the host name.
    const std::string ca_only = session_tls(config("sslmode=verify-ca\n" + ca("outra")));
    EXPECT_TRUE(ca_only.starts_with("recusada: ")) << ca_only;
    EXPECT_TRUE(server_certificate_refused(ca_only)) << ca_only;
    // A server that refuses the password over TLS is not a refused certificate.
    setenv("ERP_TEST_TLS_SENHA", "outra-senha", 1);
    const std::string password = session_tls(config("sslmode=verify-full\n" + ca("raiz")));
    EXPECT_TRUE(password.starts_with("recusada: ")) << password;
    EXPECT_FALSE(server_certificate_refused(password)) << password;
}

}  // namespace
}  // namespace erp::db
