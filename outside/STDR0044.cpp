// STDR0044 outside command runner: (1) operation text 1 ("A"); (2) event
// name text 18; (3) command line text 255; (4) USER-ID text 15; (5) database
// type text 15; (6), (7) the handles.
//
// Runs the program a menu option names, without a shell: the command line is
// split at blanks into the program and its arguments, which go to the
// operating system as they are (no quoting, globbing, variables or
// redirection, so nothing in the line can start a second command). The
// program is found as the user's shell would find it (a name with a "/" as
// that path, else along PATH). The runner waits for it to end. A line with a
// byte below blank, or a program that cannot be started, is reported and
// not run. Returns 0 when the program ran and ended with status 0, else 1.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "outside/routine.hpp"
#include "routines/STDR/STDR0044.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/files/process.hpp"

namespace erp::outside {
namespace {

// The words of the line, UTF-8. Empty when the line holds a control byte.
std::vector<std::string> split_words(std::string_view line, bool& bad) {
    std::vector<std::string> words;
    bad = false;
    std::size_t i = 0;
    while (i < line.size()) {
        if (static_cast<unsigned char>(line[i]) < 0x20) {
            bad = true;
            return {};
        }
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(line.find(' ', i), line.size());
        words.push_back(latin1_to_utf8(line.substr(i, end - i)));
        i = end;
    }
    return words;
}

}  // namespace

class STDR0044 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 18, 255, 15, 15, 4, 4>::list(); }

    int run(Args args) override {
        if (args[0].data[0] != 'A') return 0;
        const std::string_view line = trimmed(args[2]);
        bool bad = false;
        std::vector<std::string> words = split_words(line, bad);
        if (bad || words.empty()) {
            report("Linha de comando inv\xE1lida");
            return 1;
        }
        const std::optional<int> status = files::run_program(words);
        if (!status) {
            report(utf8_to_latin1(fmt::format("N\u00e3o foi poss\u00edvel executar {}", words[0])));
            return 1;
        }
        return *status == 0 ? 0 : 1;
    }
};
ERP_REGISTER_PROGRAM(STDR0044, routines::STDR0044);

}  // namespace erp::outside
