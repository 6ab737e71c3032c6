// The PostgreSQL driver's logs: Debian's entry for the driver turns its
// communication log on, and a run of the programs leaves no log file of
// the driver behind. Run in a process of its own (db_driver_logs): a
// connection made earlier in the process could keep the logs off and hide
// a fault.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/db/connection.hpp"
#include "runtime/db/runner.hpp"

namespace erp::db::driver_logs_test {
namespace {

// The driver's log files of this process: "<prefix><program>_<user><pid>.log"
// (older drivers leave the program out) in /tmp, its default folder.
std::vector<std::string> own_logs() {
    const passwd* user = getpwuid(getuid());
    const std::string tail = std::string(user ? user->pw_name : "") + std::to_string(getpid()) + ".log";
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("/tmp")) {
        const std::string name = entry.path().filename().string();
        if ((name.starts_with("psqlodbc_") || name.starts_with("mylog_")) && name.ends_with(tail))
            found.push_back(name);
    }
    return found;
}

// Two sessions one after the other, as a program that reconnects makes
// them, each with a statement: no log file once both are closed.
TEST(DriverLogs, SessionsLeaveNoLogFile) {
    const char* base = std::getenv("ERP_TEST_PG");
    if (!base || !*base) GTEST_SKIP() << "ERP_TEST_PG não definida";
    const std::string b = base;
    const auto value = [&](const std::string& key) {
        const auto at = b.find(key + "=");
        const auto from = at + key.size() + 1;
        return at == std::string::npos ? std::string() : b.substr(from, b.find(';', from) - from);
    };
    setenv("ERP_TEST_LOG_SENHA", value("Pwd").c_str(), 1);
    ConnectionConfig c;
    std::string error;
    ASSERT_TRUE(read_connection_text("driver=" + value("Driver").substr(1, value("Driver").size() - 2) +
                                         "\nserver=" + value("Server") + "\nport=" + value("Port") +
                                         "\ndatabase=postgres\nuser=" + value("Uid") +
                                         "\npassword_env=ERP_TEST_LOG_SENHA\n",
                                     c, error))
        << error;
    for (int session = 1; session <= 2; ++session) {
        Connection s = connect(c);
        ASSERT_TRUE(s.ok()) << s.error;
        char one[1];
        EXPECT_TRUE(read_one(DbContext{"SYBASEANY", s.env, s.conn}, "SELECT 1", {Column{one}}));
        EXPECT_EQ(one[0], '1');
        disconnect(s.env, s.conn);
        EXPECT_EQ(own_logs(), std::vector<std::string>{}) << "after session " << session;
    }
    unsetenv("ERP_TEST_LOG_SENHA");
}

}  // namespace
}  // namespace erp::db
