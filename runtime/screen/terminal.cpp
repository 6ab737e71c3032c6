#include "runtime/screen/terminal.hpp"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

// Functions, not macros: curses' macro names (clear, move ...) would clash
// with ordinary C++ names.
#define NCURSES_NOMACROS 1
#include <curses.h>

#include "runtime/fields/charset.hpp"

namespace erp::screen {

namespace {

// The colour pair of a list's chosen row, set up when the terminal shows colours.
constexpr short kChosenRowPair = 1;
bool g_chosen_row_colour = false;

class CursesCanvas final : public Canvas {
public:
    int rows() const override { return LINES; }
    int cols() const override { return COLS; }
    void clear() override { ::erase(); }
    void text(int row, int col, std::string_view s, Style style) override {
        if (row < 0 || row >= LINES || col >= COLS || s.empty()) return;
        if (col < 0) {
            if (static_cast<std::size_t>(-col) >= s.size()) return;
            s.remove_prefix(static_cast<std::size_t>(-col));
            col = 0;
        }
        s = s.substr(0, static_cast<std::size_t>(COLS - col));
        ::attrset(attribute(style));
        // The last cell of the screen cannot be written without scrolling.
        if (row == LINES - 1 && col + static_cast<int>(s.size()) >= COLS) s.remove_suffix(1);
        const std::string utf8 = latin1_to_utf8(s);
        ::mvaddstr(row, col, utf8.c_str());
        ::attrset(A_NORMAL);
    }
    void cursor(int row, int col) override {
        if (row < 0) {
            ::curs_set(0);
            return;
        }
        ::curs_set(1);
        ::move(row, col);
    }
    void flush() override { ::refresh(); }

private:
    static attr_t attribute(Style s) {
        switch (s) {
        case Style::Title: return A_REVERSE | A_BOLD;
        case Style::Value: return A_BOLD;
        case Style::Entry: return A_UNDERLINE;
        case Style::Focus: return A_REVERSE;
        // The chosen row of a list whose cursor is elsewhere (a filter
        // field): in colour where the terminal has it, else in reverse video
        // and underlined, set apart from the field with the cursor.
        case Style::Selected: return g_chosen_row_colour ? COLOR_PAIR(kChosenRowPair) | A_BOLD : A_REVERSE | A_UNDERLINE;
        case Style::Message: return A_BOLD;
        case Style::Keys: return A_REVERSE;
        default: return A_NORMAL;
        }
    }
};

// The stop signals: the handler notes the first one and wakes the key
// reader through a pipe, so that a signal arriving just before the reader
// waits is not missed.
volatile std::sig_atomic_t g_stop_signal = 0;
int g_wake[2] = {-1, -1};
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void on_stop_signal(int signal) {
    if (g_stop_signal == 0) g_stop_signal = signal;
    const int saved = errno;
    const char byte = 1;
    if (g_wake[1] >= 0 && ::write(g_wake[1], &byte, 1) < 0) {
        // The pipe is full: the reader is already woken.
    }
    errno = saved;
}

// Catches the stop signals for the lifetime of this object; the previous
// handlers come back afterwards.
class StopSignals {
public:
    StopSignals() {
        if (::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
        struct sigaction sa {};
        sa.sa_handler = on_stop_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i) ::sigaction(kStopSignals[i], &sa, &previous_[i]);
    }
    ~StopSignals() {
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i) ::sigaction(kStopSignals[i], &previous_[i], nullptr);
        for (int& fd : g_wake) {
            if (fd >= 0) ::close(fd);
            fd = -1;
        }
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction previous_[std::size(kStopSignals)] {};
};

class CursesKeys final : public KeySource {
public:
    Key next() override { return read(-1); }
    Key next_within(int ms) override { return read(ms); }
    void drop_typed() override {
        std::lock_guard lock(terminal_lock());
        ::flushinp();
    }

private:
    // The curses window reads without delay: a key when one is waiting, else
    // the reader waits for the terminal or for a stop signal, at most
    // `ms` milliseconds when ms is not negative (then a Tick).
    Key read(int ms) {
        int silent = 0;  // the terminal had input, but no key came of it
        for (;;) {
            if (g_stop_signal != 0) throw TerminalClosed(g_stop_signal);
            wint_t c = 0;
            int r = ERR;
            {
                std::lock_guard lock(terminal_lock());  // get_wch may refresh the screen
                r = ::get_wch(&c);
            }
            if (r != ERR) return key_of(r, c);
            pollfd fds[2] = {{::fileno(stdin), POLLIN, 0}, {g_wake[0], POLLIN, 0}};
            const int ready = ::poll(fds, 2, ms);
            if (ready == 0) return Key::of(Key::Kind::Tick);
            if (ready < 0) continue;  // a signal: looked at above
            if (fds[1].revents & POLLIN) {
                char drained[16];
                while (::read(g_wake[0], drained, sizeof drained) > 0) {
                }
            }
            // The terminal went away, or gives nothing but the end of input.
            if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) ||
                ((fds[0].revents & POLLIN) && ++silent > kSilentReads))
                throw TerminalClosed(SIGHUP);
        }
    }

    static constexpr int kSilentReads = 100;

    static Key key_of(int r, wint_t c) {
        if (r == KEY_CODE_YES) {
            // Shift-F1 to Shift-F12 come as F13 to F24.
            if (c >= static_cast<wint_t>(KEY_F(1)) && c <= static_cast<wint_t>(KEY_F(24)))
                return Key::f(static_cast<int>(c) - KEY_F0);
            switch (c) {
            case KEY_UP: return Key::of(Key::Kind::Up);
            case KEY_DOWN: return Key::of(Key::Kind::Down);
            case KEY_LEFT: return Key::of(Key::Kind::Left);
            case KEY_RIGHT: return Key::of(Key::Kind::Right);
            case KEY_HOME: return Key::of(Key::Kind::Home);
            case KEY_END: return Key::of(Key::Kind::End);
            case KEY_BACKSPACE: return Key::of(Key::Kind::Backspace);
            case KEY_DC: return Key::of(Key::Kind::Delete);
            case KEY_PPAGE: return Key::of(Key::Kind::PageUp);
            case KEY_NPAGE: return Key::of(Key::Kind::PageDown);
            case KEY_BTAB: return Key::of(Key::Kind::BackTab);
            case KEY_ENTER: return Key::of(Key::Kind::Enter);
            default: return Key::of(Key::Kind::Other);
            }
        }
        switch (c) {
        case L'\n':
        case L'\r': return Key::of(Key::Kind::Enter);
        case 27: return Key::of(Key::Kind::Esc);
        case L'\t': return Key::of(Key::Kind::Tab);
        case 8:
        case 127: return Key::of(Key::Kind::Backspace);
        default: return Key::chr(static_cast<char32_t>(c));
        }
    }
};

// The terminal speaks UTF-8 whatever the environment's locale says.
void utf8_locale() {
    if (std::setlocale(LC_ALL, "") && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
    if (!std::setlocale(LC_ALL, "C.UTF-8")) std::setlocale(LC_ALL, "C.utf8");
}

}  // namespace

struct TerminalSession::Signals {
    StopSignals caught;
};

struct TerminalSession::Impl {
    explicit Impl(std::filesystem::path dir) : fe(canvas, keys, std::move(dir)), scope(fe) {}
    CursesCanvas canvas;
    CursesKeys keys;
    TerminalFrontEnd fe;
    ScopedFrontEnd scope;
};

TerminalSession::TerminalSession(std::filesystem::path screens_dir) {
    utf8_locale();
    ::set_escdelay(25);
    // Before curses starts, so that it leaves these signals to us.
    signals_ = std::make_unique<Signals>();
    if (!::newterm(nullptr, stdout, stdin)) {
        signals_.reset();
        throw ScreenError("o terminal não pode ser usado (TERM?)");
    }
    ::cbreak();
    ::noecho();
    ::nonl();
    ::keypad(stdscr, TRUE);
    ::nodelay(stdscr, TRUE);
    if (::has_colors() && ::start_color() == OK) {
        ::use_default_colors();  // everything else keeps the terminal's own colours
        g_chosen_row_colour = ::init_pair(kChosenRowPair, COLOR_WHITE, COLOR_BLUE) == OK;
    }
    impl_ = std::make_unique<Impl>(std::move(screens_dir));
}

TerminalSession::~TerminalSession() {
    impl_.reset();
    {
        std::lock_guard lock(terminal_lock());
        ::endwin();
    }
    signals_.reset();
}

int run_with_terminal(const std::function<int()>& body) {
    std::optional<TerminalSession> session;
    try {
        session.emplace();
        const int rc = body();
        session.reset();
        return rc;
    } catch (const TerminalClosed& e) {
        session.reset();
        return 128 + e.signal();
    } catch (const std::exception& e) {
        session.reset();
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
}

int stop_signal() { return g_stop_signal; }

}  // namespace erp::screen
