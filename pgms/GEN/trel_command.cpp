#include "pgms/GEN/trel_common.hpp"

namespace erp::gen {

namespace {

constexpr std::string_view kMarker = "&TRLF";

// A letter of Latin-1: "A" to "Z", "a" to "z", and the accented letters
// from 0xC0 to 0xFF except the signs 0xD7 and 0xF7.
bool latin1_letter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Letters, digits, "_", "-" and "." only, and at least one of them.
bool plain_word(std::string_view s) {
    if (s.empty()) return false;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (!(latin1_letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.')) return false;
    }
    return true;
}

}  // namespace

std::optional<Text<255>> command_line(const Text<40>& target, std::string_view connection_code,
                                      const Text<2>& company, const Text<15>& user) {
    std::string command(target.view());
    std::size_t last = std::string::npos;
    for (std::size_t p = 0; p < 36; ++p)
        if (command.compare(p, kMarker.size(), kMarker) == 0) last = p;
    Text<255> line;
    if (last == std::string::npos) {
        line.set(command);
        return line;
    }
    const std::string_view code = connection_code.substr(0, connection_code.find(' '));
    if (!plain_word(code) || !plain_word(user.trimmed())) return std::nullopt;
    const Text<20> config(std::string(code) + ".INI");
    command[last] = ';';
    std::string text = command.substr(0, command.find(';'));
    text += ' ';
    text += config.view();
    text += company.view();
    text += "        ";
    text += user.view();
    line.set(text);
    return line;
}

}  // namespace erp::gen
