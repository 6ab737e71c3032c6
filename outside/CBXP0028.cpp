// CBXP0028 connection list: (1) list operation text 1; (2) second connection
// field text 15; (3) connection code text 15; (4) connection details text
// 100; (5) count digits 2; (6) list, 50 entries of 16 characters;
// (7) RESULT-CODE; (8) company text 2; (9) database type; (10), (11) the
// handles (zero at start: no connection is needed).
//
// Reads the connection file ($ERP_CONNECTION_FILE, see connection_file.hpp).
// Operation " " fills the list with the connection codes, one per entry (a
// file without sections is the one connection "PADRAO"), at most 50, and
// picks the first when no code is chosen yet. Any other operation takes the
// chosen code. Either way the chosen code's details are filled: its
// "descricao" line (at most 100 characters) and, as the second field, its
// database type. Nothing secret leaves the file. No file, or a chosen code
// the file does not name: message 253 "Falta Arquivo de Conexão, Favor
// comunicar ao CPD".
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "messages/0200.hpp"
#include "outside/connection_file.hpp"
#include "outside/routine.hpp"
#include "routines/CBX/CBXP0028.hpp"

namespace erp::outside {

namespace {
constexpr std::size_t kEntries = 50, kEntryWidth = 16;
constexpr std::string_view kSingleCode = "PADRAO";

std::string_view strip(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The value of "key=value" among the lines, blank when absent.
std::string_view value_of(std::string_view lines, std::string_view key) {
    while (!lines.empty()) {
        const auto nl = lines.find('\n');
        const std::string_view line = strip(lines.substr(0, nl));
        lines = nl == std::string_view::npos ? std::string_view{} : lines.substr(nl + 1);
        const auto eq = line.find('=');
        if (eq != std::string_view::npos && strip(line.substr(0, eq)) == key) return strip(line.substr(eq + 1));
    }
    return {};
}

std::vector<std::string> codes_of(std::string_view text) {
    std::vector<std::string> codes;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view t = strip(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') codes.emplace_back(strip(t.substr(1, t.size() - 2)));
    }
    if (codes.empty()) codes.emplace_back(kSingleCode);
    return codes;
}
}  // namespace

class CBXP0028 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 15, 100, 2, kEntries * kEntryWidth, 5, 2, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const ArgView &second = args[1], &code = args[2], &details = args[3], &count = args[4], &list = args[5],
                      &result = args[6];
        const char* path = std::getenv("ERP_CONNECTION_FILE");
        std::ifstream in(path ? path : "");
        if (!path || !in) {
            set_result(result, messages::kNoConnectionFile);
            return 0;
        }
        std::ostringstream whole;
        whole << in.rdbuf();
        const std::string text = whole.str();
        const std::vector<std::string> codes = codes_of(text);
        if (args[0].data[0] == ' ') {
            const std::size_t n = std::min(codes.size(), kEntries);
            put(list, "");
            for (std::size_t i = 0; i < n; ++i)
                put(ArgView{list.data + i * kEntryWidth, kEntryWidth}, codes[i].substr(0, 15));
            put(count, fmt::format("{:02}", n));
            if (blank(code)) put(code, codes.front());
        }
        std::string section;
        const bool single = codes.size() == 1 && codes.front() == kSingleCode;
        if (!single && !connection_section(text, code.str(), section)) {
            set_result(result, messages::kNoConnectionFile);
            return 0;
        }
        if (single) section = text;
        put(details, value_of(section, "descricao"));
        put(second, value_of(section, "database_type"));
        set_result(result, 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CBXP0028, routines::CBXP0028);

}  // namespace erp::outside
