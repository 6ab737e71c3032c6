// The translation table of the electronic-invoice generators (nfe_text.hpp).
#include "pgms/SLS/nfe_text.hpp"

#include <array>

namespace erp::sls {

namespace {

// The table as a byte map, built once.
const std::array<char, 256>& translation_map() {
    static const std::array<char, 256> map = [] {
        std::array<char, 256> m{};
        for (int i = 0; i < 256; ++i) m[static_cast<std::size_t>(i)] = static_cast<char>(i);
        for (std::size_t i = 0; i < kTranslationFrom.size(); ++i)
            m[static_cast<unsigned char>(kTranslationFrom[i])] = kTranslationTo[i];
        return m;
    }();
    return map;
}

}  // namespace

void clean_text(std::span<char> field) {
    const auto& map = translation_map();
    for (char& c : field) c = map[static_cast<unsigned char>(c)];
}

std::string digits_of(std::string_view s, std::size_t keep) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9' && out.size() < keep) out += c;
    return out;
}

}  // namespace erp::sls
