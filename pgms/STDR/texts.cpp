// The two text tables. The texts are kept in UTF-8 in the .inc files (one per
// line, in number order) and converted once, on first use, into a fixed
// Latin-1 table of count x 62 bytes that is looked up by direct offset.
#include "pgms/STDR/texts.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string>

#include "runtime/fields/charset.hpp"

namespace erp {
namespace {

constexpr const char* message_utf8[] = {
#include "pgms/STDR/message_texts.inc"
};

constexpr const char* help_utf8[] = {
#include "pgms/STDR/help_texts.inc"
};

static_assert(std::size(message_utf8) == message_count, "one message text per number");
static_assert(std::size(help_utf8) == help_count, "one help text per number");

// Length in Latin-1 characters of a UTF-8 text; -1 when it holds a character
// that Latin-1 cannot represent (which would turn into '?').
constexpr int latin1_length(std::string_view utf8) {
    int n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            ++n;
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            ++n;
            ++i;
        } else {
            return -1;
        }
    }
    return n;
}

template <std::size_t N>
constexpr bool all_fit(const char* const (&texts)[N]) {
    for (const char* t : texts) {
        const int n = latin1_length(t);
        if (n < 0 || n > static_cast<int>(text_width)) return false;
    }
    return true;
}

static_assert(all_fit(message_utf8), "every message fits 62 Latin-1 characters");
static_assert(all_fit(help_utf8), "every help text fits 62 Latin-1 characters");

constexpr auto blank_text = [] {
    std::array<char, text_width> b{};
    b.fill(' ');
    return b;
}();

template <std::size_t N>
class TextTable {
public:
    explicit TextTable(const char* const (&utf8)[N]) {
        bytes_.fill(' ');
        for (std::size_t i = 0; i < N; ++i) {
            const std::string latin1 = utf8_to_latin1(utf8[i]);
            std::memcpy(bytes_.data() + i * text_width, latin1.data(),
                        std::min(latin1.size(), text_width));
        }
    }

    std::string_view at(int n) const {
        if (n < 1 || n > static_cast<int>(N)) return {blank_text.data(), text_width};
        return {bytes_.data() + static_cast<std::size_t>(n - 1) * text_width, text_width};
    }

private:
    std::array<char, N * text_width> bytes_;
};

}  // namespace

std::string_view message_text(int n) {
    static const TextTable table(message_utf8);
    return table.at(n);
}

std::string_view help_text(int n) {
    static const TextTable table(help_utf8);
    return table.at(n);
}

int text_number(std::string_view digits) {
    if (digits.empty() || digits.size() > 9) return -1;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace erp
