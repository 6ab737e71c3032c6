// Every open of the file handler, given a FIFO or a character device where
// a file belongs: refused at once (a FIFO with no reader or writer never
// holds the process), with a cause naming the path, and the special file
// left as it was. Each open runs in a child process that must end within
// a few seconds, so a regression fails instead of hanging the suite.
#include "temp_dir.hpp"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "runtime/files/byte_stream.hpp"
#include "runtime/files/indexed_file.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/files/print_file.hpp"
#include "runtime/files/relative_file.hpp"

namespace erp::files::special_file_test {
namespace {

using SpecialFileTest = test::TempDirTest;

// Runs `body` in a child: its exit status (0 when it held), or -1 when it
// did not end within the time (it is killed).
int run_bounded(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body() ? 0 : 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SpecialFileTest, EveryOpenRefusesAFifoOrADeviceAtOnceNamingIt) {
    const std::string fifo = path("rep.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = "/dev/null";
    struct Open {
        const char* what;
        std::function<bool(const std::string&)> refused;  // true when refused as it should be
    };
    const auto status_37 = [](FileStatus s) { return s == FileStatus("37"); };
    const Open opens[] = {
        {"line input", [&](const std::string& p) { return status_37(LineFile(p).open(OpenMode::input)); }},
        {"line output", [&](const std::string& p) { return status_37(LineFile(p).open(OpenMode::output)); }},
        {"line extend", [&](const std::string& p) { return status_37(LineFile(p).open(OpenMode::extend)); }},
        {"print", [&](const std::string& p) { return status_37(PrintFile(p).open(OpenMode::output)); }},
        {"parameter read",
         [&](const std::string& p) {
             char record[10];
             return status_37(read_parameter_file(p, record));
         }},
        {"parameter write", [&](const std::string& p) { return status_37(write_parameter_file(p, "X")); }},
        {"relative input", [&](const std::string& p) { return status_37(RelativeFile(p, 10).open(OpenMode::input)); }},
        {"relative i-o", [&](const std::string& p) { return status_37(RelativeFile(p, 10).open(OpenMode::io)); }},
        {"indexed input",
         [&](const std::string& p) { return status_37(IndexedFile(p, 10, KeySpec{0, 2}).open(OpenMode::input)); }},
        {"indexed output",
         [&](const std::string& p) { return status_37(IndexedFile(p, 10, KeySpec{0, 2}).open(OpenMode::output)); }},
        {"stream read", [&](const std::string& p) { return ByteStream().open(p, Access::read) == kByteDenied; }},
        {"stream write", [&](const std::string& p) { return ByteStream().open(p, Access::write) == kByteDenied; }},
        {"stream create", [&](const std::string& p) { return ByteStream().create(p, Access::write) == kByteDenied; }},
        {"stream in folder",
         [&](const std::string& p) {
             Folder folder;
             const std::string dir = p.substr(0, p.rfind('/'));
             return folder.open(dir) == kByteOk &&
                    ByteStream().create_in(folder, p.substr(p.rfind('/') + 1), Access::write) == kByteDenied;
         }},
    };
    for (const std::string& special : {fifo, device}) {
        for (const Open& o : opens) {
            SCOPED_TRACE(std::string(o.what) + " " + special);
            if (special == device && std::string(o.what) == "stream in folder") continue;  // /dev is no test folder
            const int status = run_bounded([&] {
                take_failure_cause();
                return o.refused(special) && take_failure_cause() == "o caminho " + special + " não é um arquivo comum";
            });
            EXPECT_EQ(status, 0) << (status < 0 ? "held the process" : "not refused, or the cause not named");
        }
        struct stat st {};
        ASSERT_EQ(::stat(special.c_str(), &st), 0) << special << " removed";
        EXPECT_TRUE(special == fifo ? S_ISFIFO(st.st_mode) : S_ISCHR(st.st_mode));
    }
    EXPECT_EQ(not_a_file_cause(fifo), "o caminho " + fifo + " não é um arquivo comum");
    EXPECT_EQ(not_a_file_cause(device), "o caminho " + device + " não é um arquivo comum");
    EXPECT_EQ(not_a_file_cause(dir_.string()), "o caminho " + dir_.string() + " é uma pasta");
    EXPECT_EQ(not_a_file_cause(path("nada.txt")), "");
    spit(path("comum.txt"), "x");
    EXPECT_EQ(not_a_file_cause(path("comum.txt")), "");
}

}  // namespace
}  // namespace erp::files
