// Every registered batch program given a FIFO or a character device where a
// file belongs, and arguments longer than the fields that take them:
// refused at once, the path or argument named, nothing read, moved or left
// behind. Through erp-batch (refused before the run starts: no session, no
// parameter copy) and through the batch frame, as a screen starts a run
// (refused before the program's first step). A watchdog opens the FIFO
// when a run has waited on it too long, so a run that would hang fails
// the test instead.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/batch_main.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/MTL/MTLI0001.hpp"
#include "routines/MTL/MTLI0011.hpp"
#include "routines/MTL/MTLI0012.hpp"
#include "routines/MTL/MTLI0013.hpp"
#include "routines/PUR/PURI0010.hpp"
#include "routines/SLS/SLSI0003.hpp"
#include "routines/TLS/TLSI0002.hpp"
#include "runtime/call/program.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::apps::special_path_test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> batch_programs() {
    const auto batch = pgms::BatchListParams::list();
    std::vector<std::string> out;
    Registry& r = Registry::instance();
    for (const std::string& path : r.paths()) {
        if (path.starts_with("PGMS\\TST\\")) continue;
        std::vector<std::size_t> widths;
        try {
            widths = r.declared_parameters(path);
        } catch (const std::exception&) {
            continue;
        }
        if (std::equal(widths.begin(), widths.end(), batch.begin(), batch.end())) out.push_back(path);
    }
    return out;
}

// The program's name as erp-batch takes it.
std::string id_of(const std::string& path) { return path.substr(path.rfind('\\') + 1, 8); }

// Opens `fifo` at both ends once a run has held it for `limit`, so that the
// run goes on and the test can say it was held; reads what it was sent.
class FifoWatchdog {
public:
    FifoWatchdog(std::string fifo, std::chrono::seconds limit) : fifo_(std::move(fifo)), limit_(limit) {}
    // Runs `body` under watch: false when it waited on the FIFO too long.
    template <class Body>
    bool within_time(Body body) {
        held_ = false;
        done_ = false;
        std::thread watch([this] {
            std::unique_lock lock(mutex_);
            if (cv_.wait_for(lock, limit_, [this] { return done_.load(); })) return;
            held_ = true;
            lock.unlock();
            const int fd = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK);
            char sink[4096];
            while (!done_) {
                if (fd >= 0) while (::read(fd, sink, sizeof sink) > 0) {}
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (fd >= 0) ::close(fd);
        });
        body();
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_all();
        watch.join();
        return !held_;
    }

private:
    std::string fifo_;
    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::atomic<bool> done_{false}, held_{false};
};

class SpecialPathSweep : public erp::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        temp_ = work_.path() / "temp";
        fs::create_directories(temp_);
        cwd_ = fs::current_path();
        fs::current_path(work_.path());
        setenv("ERP_TEMP_DIR", temp_.c_str(), 1);
        fifo_ = (work_.path() / "rep.txt").string();
        ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
    }
    void TearDown() override {
        fs::current_path(cwd_);
        unsetenv("ERP_TEMP_DIR");
        DbTest::TearDown();
    }
    // What the run left in the temporary folder (removed).
    std::string left_behind() {
        std::string left;
        for (const auto& entry : fs::directory_iterator(temp_)) {
            left += " " + entry.path().filename().string();
            fs::remove_all(entry.path());
        }
        return left;
    }
    bool fifo_intact() const {
        struct stat st {};
        return ::lstat(fifo_.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

    erp::testing::TempFolder work_;
    fs::path temp_, cwd_;
    std::string fifo_;
};

TEST_P(SpecialPathSweep, ErpBatchRefusesASpecialPathOrALongArgumentBeforeTheRun) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "the connection file names the SQLite file";
    const std::string conn = (work_.path() / "erp.conn").string();
    std::ofstream(conn) << "driver=SQLite3\ndatabase=" << db->sqlite_file() << "\n";
    const std::string params = (work_.path() / "PARAMS").string();
    std::ofstream(params) << std::string(80, 'X');
    // An import folder with one file in it: nothing may move out of it.
    const fs::path folder = work_.path() / "entrada";
    fs::create_directories(folder);
    std::ofstream(folder / "nota.xml") << "<nfeProc/>";
    const std::string long_print = (work_.path() / std::string(257 - work_.path().string().size() - 1, 'r')).string();
    const std::string long_folder = (folder / std::string(257 - folder.string().size() - 1, 'p')).string();
    struct Case {
        std::vector<std::string> options;  // before the program
        bool with_folder;
        int status;
        std::string said;  // in the error output
    };
    const std::string not_a_file = " não é um arquivo comum: nada foi executado";
    const Case cases[] = {
        {{"--print", fifo_}, true, 1, "erp-batch: --print: o caminho " + fifo_ + not_a_file},
        {{"--print", "/dev/null"}, true, 1, "erp-batch: --print: o caminho /dev/null" + not_a_file},
        {{"--params", fifo_}, false, 1, "erp-batch: --params: o caminho " + fifo_ + not_a_file},
        {{"--params", "/dev/zero"}, false, 1, "erp-batch: --params: o caminho /dev/zero" + not_a_file},
        {{"--print", long_print}, true, 2, "erp-batch: --print tem 257 caracteres; o campo que o recebe tem 256"},
        {{"--user", std::string(16, 'U')}, true, 2, "erp-batch: --user tem 16 caracteres; o campo que o recebe tem 15"},
        {{"--company", "012"}, true, 2, "erp-batch: --company tem 3 caracteres; o campo que o recebe tem 2"},
        {{"--unit", "MATRIZ123"}, true, 2, "erp-batch: --unit tem 9 caracteres; o campo que o recebe tem 8"},
        {{}, false, 2, "erp-batch: PASTA tem 257 caracteres; o campo que o recebe tem 256"},
    };
    FifoWatchdog watchdog(fifo_, std::chrono::seconds(5));
    std::vector<std::string> faults;
    std::size_t programs = 0;
    for (const std::string& path : batch_programs()) {
        ++programs;
        for (const Case& c : cases) {
            std::vector<std::string> args = {"erp-batch", "--conn", conn, "--user", "OPERADOR"};
            args.insert(args.end(), c.options.begin(), c.options.end());
            args.push_back(id_of(path));
            if (c.with_folder) args.push_back(folder.string());
            else if (c.options.empty()) args.push_back(long_folder);
            std::vector<const char*> argv;
            for (const std::string& a : args) argv.push_back(a.c_str());
            std::ostringstream out, err;
            int status = -1;
            const std::string what = id_of(path) + " " + (c.options.empty() ? "PASTA" : c.options[0]) + " " +
                                     (c.options.empty() ? long_folder : c.options[1]).substr(0, 20);
            if (!watchdog.within_time(
                    [&] { status = batch_main(static_cast<int>(argv.size()), argv.data(), out, err); }))
                faults.push_back(what + ": held the run");
            if (status != c.status) faults.push_back(what + ": status " + std::to_string(status));
            if (err.str().find(c.said) == std::string::npos) faults.push_back(what + ": said " + err.str());
            if (!out.str().empty()) faults.push_back(what + ": ran: " + out.str());
            if (const std::string left = left_behind(); !left.empty()) faults.push_back(what + ": left" + left);
            if (!fs::exists(folder / "nota.xml") || fs::exists(folder / "ESPERA") || fs::exists(folder / "ERRO"))
                faults.push_back(what + ": moved the import file");
            if (!fifo_intact()) faults.push_back(what + ": the FIFO is gone");
            Registry::instance().cancel(path);
        }
    }
    EXPECT_GE(programs, 20u);
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : faults) all += f + "\n";
        return all;
    }();
}

// Started as a screen starts it, with a FIFO or a device as print path or
// run-parameter path: the frame refuses the run before its first step,
// with 01472 and the path named; the parameter file is neither read nor
// deleted. The wider suite's stand-ins (no frame) only must not hang.
TEST_P(SpecialPathSweep, TheBatchFrameRefusesASpecialPrintOrParameterPath) {
    const std::set<std::string> stand_ins = {routines::MTLI0001, routines::MTLI0012, routines::MTLI0013,
                                             routines::PURI0010, routines::SLSI0003, routines::TLSI0002};
    const fs::path params = work_.path() / "PARAMS";
    const std::string record = std::string(80, 'X') + (work_.path() / "entrada").string();
    fs::create_directories(work_.path() / "entrada");
    std::ofstream(work_.path() / "entrada" / "nota.xml") << "<nfeProc/>";
    struct Case {
        const char* name;
        std::string print;
        fs::path params;
        std::string named;
    };
    const Case cases[] = {
        {"FIFO print", fifo_, params, fifo_},
        {"device print", "/dev/null", params, "/dev/null"},
        {"FIFO parameters", (work_.path() / "REL").string(), fifo_, fifo_},
    };
    FifoWatchdog watchdog(fifo_, std::chrono::seconds(5));
    std::vector<std::string> faults;
    for (const std::string& path : batch_programs()) {
        for (const Case& c : cases) {
            const std::string what = path + " " + c.name;
            if (c.params == params) files::write_parameter_file(params.string(), record);
            ::testing::internal::CaptureStderr();
            erp::testing::BatchRunItems items;
            if (!watchdog.within_time([&] {
                    items = erp::testing::run_batch_program(path, {"01", "MATRIZ  "}, *db, c.params, nullptr, c.print);
                }))
                faults.push_back(what + ": held the run");
            const std::string said = ::testing::internal::GetCapturedStderr();
            Registry::instance().cancel(path);
            if (!fifo_intact()) faults.push_back(what + ": the FIFO is gone");
            if (!fs::exists(work_.path() / "entrada" / "nota.xml")) faults.push_back(what + ": moved the import file");
            if (const std::string left = left_behind(); !left.empty()) faults.push_back(what + ": left" + left);
            fs::remove(work_.path() / "REL");
            if (stand_ins.contains(path)) continue;
            if (items.result.view() != "01472") faults.push_back(what + ": " + std::string(items.result.view()));
            if (said.find("o caminho " + c.named + " não é um arquivo comum") == std::string::npos)
                faults.push_back(what + ": said " + said);
            if (c.params == params && erp::testing::file_bytes(params) != record + "\n")
                faults.push_back(what + ": the parameter file was touched");
        }
    }
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : faults) all += f + "\n";
        return all;
    }();
}

ERP_DB_TEST_ON_BOTH_BACKENDS(SpecialPathSweep);

}  // namespace
}  // namespace erp::apps
