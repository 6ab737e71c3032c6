// Every registered program called with bad values (letters where digits
// belong, digits everywhere, a number too large for any field, blanks, and
// for a program whose first argument is a one-character function code,
// each code) answers through its codes and never throws. The routine tail
// (database type and the two handles) is a real session, so the programs
// reach their statements; screens end at once, as no terminal is there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/call/program.hpp"
#include "pgms/STDR/STDR0038.hpp"
#include "runtime/screen/screen.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sweep_test {
namespace {

class BadArgumentSweep : public erp::testing::DbTest {};

// The values every argument gets in turn, cut or repeated to its width.
std::string filled(std::string_view pattern, std::size_t width) {
    std::string v;
    while (v.size() < width) v += pattern;
    v.resize(width);
    return v;
}

TEST_P(BadArgumentSweep, NoProgramThrowsOnBadNumbersOrTexts) {
    if (db->backend() != erp::testing::Backend::SQLite) GTEST_SKIP() << "one back end is enough for the sweep";
    erp::testing::TempFolder work;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(work.path());
    setenv("ERP_TEMP_DIR", work.path().c_str(), 1);
    const std::string_view patterns[] = {"X", "9", "-99999999999999999999.99", " "};
    std::string codes = " ";
    for (char c = '0'; c <= '9'; ++c) codes += c;
    for (char c = 'A'; c <= 'Z'; ++c) codes += c;

    std::vector<std::string> thrown;
    std::size_t calls = 0;
    const auto start = std::chrono::steady_clock::now();
    Registry& r = Registry::instance();
    for (const std::string& path : r.paths()) {
        if (path.starts_with("PGMS\\TST\\")) continue;  // the tests' own programs
        std::vector<std::size_t> widths;
        try {
            widths = r.declared_parameters(path);
        } catch (const std::exception&) {
            continue;  // a fake
        }
        const std::size_t n = widths.size();
        const bool tail = n >= 3 && widths[n - 1] == 4 && widths[n - 2] == 4 && widths[n - 3] == 15;
        const bool coded = n > 0 && widths[0] == 1;
        for (std::string_view pattern : patterns) {
            for (char code : coded ? codes : std::string(1, pattern[0])) {
                std::vector<std::string> values;
                for (std::size_t w : widths) values.push_back(filled(pattern, w));
                if (coded) values[0][0] = code;
                if (tail) {
                    values[n - 3] = std::string(db->database_type, 15);
                    values[n - 2] = std::string(db->env_handle, 4);
                    values[n - 1] = std::string(db->conn_handle, 4);
                }
                std::vector<ArgView> args;
                for (std::string& v : values) args.push_back(ArgView{v.data(), v.size()});
                ++calls;
                try {
                    r.call(path, Args(args.data(), args.size()));
                } catch (const screen::ScreenError&) {
                    // A screen with no terminal: it ends at once.
                } catch (const CallError&) {
                    // An argument list the program does not serve (those
                    // taking their arguments whole tell lists by length).
                } catch (const RunEnded&) {
                    // A failed session check ends the run by design.
                } catch (const std::exception& e) {
                    thrown.push_back(path + " '" + code + "' " + std::string(pattern) + ": " + e.what());
                }
                r.cancel(path);
            }
        }
    }
    std::filesystem::current_path(cwd);
    unsetenv("ERP_TEMP_DIR");
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu calls in %lld s\n", calls, static_cast<long long>(seconds));
    EXPECT_TRUE(thrown.empty()) << [&] {
        std::string all;
        for (const std::string& t : thrown) all += t + "\n";
        return all;
    }();
}

ERP_DB_TEST_ON_BOTH_BACKENDS(BadArgumentSweep);

}  // namespace
}  // namespace erp
