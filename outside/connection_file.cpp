#include "outside/connection_file.hpp"

#include <fstream>
#include <sstream>

#include "outside/routine.hpp"

namespace erp::outside {

namespace {
std::string_view strip(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}
}  // namespace

bool connection_section(std::string_view text, std::string_view code, std::string& out) {
    code = trimmed(code);
    out.clear();
    bool has_sections = false, found = false, in_wanted = true;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        const std::string_view t = strip(line);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            has_sections = true;
            in_wanted = !code.empty() && strip(t.substr(1, t.size() - 2)) == code;
            found = found || in_wanted;
            out.append("\n");
            continue;
        }
        // Lines of other sections stay as empty lines, so a line's number in
        // a message is its number in the file.
        if (in_wanted) out.append(line);
        out.append("\n");
    }
    return !has_sections || found;
}

bool read_connection(const std::string& path, std::string_view code, db::ConnectionConfig& config,
                     std::string& error) {
    if (!db::connection_file_trusted(path, error)) return false;
    std::ifstream in(path);
    if (!in) {
        error = "arquivo de conexão inexistente: " + path;
        return false;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    std::string section;
    if (!connection_section(whole.str(), code, section)) {
        error = "conexão " + std::string(trimmed(code)) + " não está no arquivo " + path;
        return false;
    }
    if (!db::read_connection_text(section, config, error)) {
        if (error.starts_with("linha ")) error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace erp::outside
