// The curses code at a pseudo-terminal: what the front end draws reaches the
// terminal, and the keys typed at it reach the front end.
#include "runtime/screen/terminal.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace terminal_session_test {

namespace {

using namespace erp::screen;

const ScreenLayout kLayout{"PGMS\\TST\\TSTP0001", 300, 0, 130};

// At a pseudo-terminal, through curses: the count shows, the wait box drawn
// from another thread shows, and a key typed during the wait is not the
// answer to the question asked after it.
class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) throw std::runtime_error("no pty");
        winsize ws{};
        ws.ws_row = 24;
        ws.ws_col = 80;
        ::ioctl(master_, TIOCSWINSZ, &ws);
        slave_name_ = ::ptsname(master_);
    }
    ~PseudoTerminal() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        ::close(master_);
    }
    // Runs body in a child whose terminal is the pseudo-terminal; its
    // result is the child's exit code. go() in the child waits for the
    // parent's release().
    void start(const std::function<int()>& body) {
        if (::pipe(go_) != 0) throw std::runtime_error("no pipe");
        child_ = ::fork();
        if (child_ != 0) {
            ::close(go_[0]);
            return;
        }
        int rc = 2;
        try {
            ::setsid();
            const int slave = ::open(slave_name_.c_str(), O_RDWR);
            ::dup2(slave, 0);
            ::dup2(slave, 1);
            ::dup2(slave, 2);
            ::setenv("TERM", "xterm", 1);
            ::close(go_[1]);
            rc = body();
        } catch (...) {
        }
        ::_exit(rc);
    }
    void go() {
        char c = 0;
        if (::read(go_[0], &c, 1) != 1) throw std::runtime_error("no release");
    }
    void release() {
        const char c = 1;
        ASSERT_EQ(::write(go_[1], &c, 1), 1);
    }
    // Waits (up to 20 s) until the terminal's output shows the text.
    bool sees(std::string_view text) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (output_.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until) return false;
            read_some();
        }
        output_.erase(0, output_.find(text) + text.size());
        return true;
    }
    void type(std::string_view keys) { ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }
    // The child's exit code once it ended (up to 20 s), else -1.
    int exit_code() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(child_, &status, WNOHANG) == child_) {
                child_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
            }
            read_some();  // so that the child never blocks on a full terminal
        }
        return -1;
    }
    std::string output_;

private:
    void read_some() {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) return;
        char buf[4096];
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) output_.append(buf, static_cast<std::size_t>(n));
        else std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the child closed the terminal
    }

    int master_ = -1;
    std::string slave_name_;
    int go_[2] = {-1, -1};
    pid_t child_ = -1;
};

TEST(TerminalAtAPseudoTerminal, ProgressAndAWaitFromAnotherThreadShowAndTypedKeysAreDropped) {
    PseudoTerminal pty;
    pty.start([&] {
        TerminalSession session("/nowhere");
        FrontEnd& fe = front_end();
        const std::string block(300, ' ');
        fe.progress({kLayout.screenset, block, 4321, "Processando"});
        std::thread watchdog([&] { fe.wait_indicator(true, "Esperando-o-banco"); });
        watchdog.join();
        pty.go();  // the parent typed during the wait
        fe.wait_indicator(false, "");
        return fe.options_question('B', "Confirma-a-gravacao?") == 'N' ? 0 : 1;
    });
    ASSERT_TRUE(pty.sees("Processando"));
    ASSERT_TRUE(pty.sees("4321"));
    ASSERT_TRUE(pty.sees("Esperando-o-banco"));
    pty.type("s");  // would answer yes, were it kept
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pty.release();
    ASSERT_TRUE(pty.sees("Confirma-a-gravacao?"));
    pty.type("n");
    EXPECT_EQ(pty.exit_code(), 0) << pty.output_;
}

}  // namespace

}  // namespace terminal_session_test
