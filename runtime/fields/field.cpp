#include "runtime/fields/field.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace erp {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A negative value's last digit is stored with 0x40 added: 'p'..'y'.
constexpr char negative_zero = '0' + 0x40;  // 'p'
bool is_negative_digit(char c) { return c >= negative_zero && c <= negative_zero + 9; }

std::invalid_argument not_numeric(std::string_view kind, std::span<const char> field) {
    return std::invalid_argument("not a valid " + std::string(kind) + " number: \"" +
                                 std::string(field.data(), field.size()) + "\"");
}

// Most fields have 18 digits or fewer; a local buffer covers the widest.
constexpr std::size_t max_digits = 38;

void check_width(std::size_t digits) {
    if (digits == 0 || digits > max_digits)
        throw std::invalid_argument("a numeric field holds 1 to 38 digits, not " + std::to_string(digits));
}

unsigned high_nibble(char c) { return static_cast<unsigned char>(c) >> 4; }
unsigned low_nibble(char c) { return static_cast<unsigned char>(c) & 0x0Fu; }

}  // namespace

void text_store(std::span<char> dst, std::string_view src) {
    const std::size_t n = std::min(dst.size(), src.size());
    copy_bytes(dst.data(), src.data(), n);
    fill_bytes(dst.data() + n, ' ', dst.size() - n);
}

namespace {
[[noreturn]] void slice_outside(std::size_t offset, std::size_t length, std::size_t size) {
    throw std::out_of_range(std::to_string(length) + " bytes at offset " + std::to_string(offset) +
                            " outside a block of " + std::to_string(size));
}
bool slice_fits(std::size_t offset, std::size_t length, std::size_t size) {
    return offset <= size && size - offset >= length;
}
}  // namespace

std::string_view slice(std::string_view block, std::size_t offset, std::size_t length) {
    if (!slice_fits(offset, length, block.size())) slice_outside(offset, length, block.size());
    return block.substr(offset, length);
}

std::span<char> slice(std::span<char> block, std::size_t offset, std::size_t length) {
    if (!slice_fits(offset, length, block.size())) slice_outside(offset, length, block.size());
    return block.subspan(offset, length);
}

void store_at(std::span<char> block, std::size_t offset, std::string_view bytes) {
    copy_bytes(slice(block, offset, bytes.size()).data(), bytes.data(), bytes.size());
}

bool text_equal(std::string_view a, std::string_view b) {
    if (a.size() < b.size()) std::swap(a, b);
    return a.substr(0, b.size()) == b && a.find_first_not_of(' ', b.size()) == std::string_view::npos;
}

namespace {

// Eight bytes that are all '0'..'9', read as the number they write (the
// first byte the highest digit); false when any byte is not a digit.
constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ULL, kThrees = 0x3030303030303030ULL;

// Every byte of the word 0x30..0x39: high nibble 3, and adding 6 leaves it
// 3 (no byte carries into the next, whatever the byte order).
bool all_digit_bytes(std::uint64_t w) {
    return (w & kHighNibbles) == kThrees && ((w + 0x0606060606060606ULL) & kHighNibbles) == kThrees;
}

// The word as read from memory on a little-endian machine: its lowest byte
// the highest digit.
bool eight_digits_of(std::uint64_t w, std::uint64_t& value) {
    if (!all_digit_bytes(w)) return false;
    w -= kThrees;
    w = (w * 10 + (w >> 8)) & 0x00FF00FF00FF00FFULL;
    w = (w * 100 + (w >> 16)) & 0x0000FFFF0000FFFFULL;
    value = (w * 10000 + (w >> 32)) & 0xFFFFFFFFULL;
    return true;
}

bool eight_digits(const char* p, std::uint64_t& value) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if constexpr (std::endian::native != std::endian::little) return false;
    return eight_digits_of(w, value);
}

}  // namespace

namespace {

// Four bytes that are all '0'..'9', read as the number they write.
bool four_digits(std::uint32_t w, std::uint64_t& value) {
    constexpr std::uint32_t high = 0xF0F0F0F0u, threes = 0x30303030u;
    if ((w & high) != threes || ((w + 0x06060606u) & high) != threes) return false;
    w -= threes;
    w = (w * 10 + (w >> 8)) & 0x00FF00FFu;
    value = (w * 100 + (w >> 16)) & 0xFFFFu;
    return true;
}

// The last word of a field read as a whole word that overlaps the first:
// the `overlap` low bytes (the ones the first word already holds) made '0'.
template <class Word>
Word without_overlap(Word w, std::size_t overlap, Word threes) {
    if (overlap >= sizeof(Word)) return threes;  // a field of one word: the first holds it all
    const Word kept = overlap == 0 ? ~Word{0} : static_cast<Word>(~Word{0} << (8 * overlap));
    return static_cast<Word>((w & kept) | (threes & ~kept));
}

constexpr std::uint64_t kPow10[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Every reading that the word-wise one below does not take: blanks (read as
// zeros), fields of 1 to 3 or 17 to 38 digits, and the faults.
[[gnu::noinline]] Decimal display_value_general(std::span<const char> field, int decimals, bool is_signed) {
    check_width(field.size());
    // Up to 19 digits with no blank, all but the last digit (which may carry
    // the sign) are taken eight at a time.
    if (field.size() <= 19) {
        const std::size_t n = field.size() - 1;
        std::uint64_t units = 0, eight = 0;
        std::size_t i = 0;
        for (; i + 8 <= n && eight_digits(field.data() + i, eight); i += 8) units = units * 100'000'000 + eight;
        for (; i < n && is_digit(field[i]); ++i) units = units * 10 + static_cast<unsigned>(field[i] - '0');
        if (i == n) {
            const char last = field[n];
            if (is_digit(last)) return Decimal(Decimal::Int(units * 10 + static_cast<unsigned>(last - '0')), decimals);
            if (is_signed && is_negative_digit(last))
                return Decimal(-Decimal::Int(units * 10 + static_cast<unsigned>(last - negative_zero)), decimals);
        }
    }
    char digits[max_digits];
    bool negative = false;
    // Up to 19 digits the value is gathered straight into 64 bits as well
    // (beyond that the sum wraps and is not used).
    std::uint64_t units = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c == ' ') c = '0';
        if (is_signed && i + 1 == field.size() && is_negative_digit(c)) {
            c = static_cast<char>(c - 0x40);
            negative = true;
        }
        if (!is_digit(c)) throw not_numeric(is_signed ? "signed display" : "display", field);
        digits[i] = c;
        units = units * 10 + static_cast<unsigned>(c - '0');
    }
    if (field.size() <= 19) {
        Decimal::Int wide(units);
        return Decimal(negative ? -wide : wide, decimals);
    }
    return Decimal::from_digits(std::string_view(digits, field.size()), decimals, negative);
}

}  // namespace

Decimal display_value(std::span<const char> field, int decimals, bool is_signed) {
    // A field of 4 to 16 digits (amounts, quantities, rates) is read as two
    // words, its first and its last, overlapping when the field is shorter
    // than two words; a negative last digit is made plain in the last word
    // first. Only the bytes of the field are read.
    const std::size_t size = field.size();
    if constexpr (std::endian::native == std::endian::little) {
        if (size >= 4 && size <= 16) {
            const char* p = field.data();
            const unsigned last = static_cast<unsigned char>(p[size - 1]);
            const bool negative = is_signed && last >= 0x70 && last <= 0x79;
            std::uint64_t high = 0, low = 0;
            bool digits;
            if (size > 8) {
                std::uint64_t first, second;
                std::memcpy(&first, p, 8);
                std::memcpy(&second, p + size - 8, 8);
                // Zero, most of an invoice's tax amounts, at once.
                if ((first ^ kThrees) == 0 && (second ^ kThrees) == 0) return Decimal(Decimal::Int(), decimals);
                if (negative) second -= std::uint64_t{0x40} << 56;
                second = without_overlap<std::uint64_t>(second, 16 - size, kThrees);
                digits = eight_digits_of(first, high) && eight_digits_of(second, low);
                high *= kPow10[size - 8];
            } else {
                std::uint32_t first, second;
                std::memcpy(&first, p, 4);
                std::memcpy(&second, p + size - 4, 4);
                if ((first ^ 0x30303030u) == 0 && (second ^ 0x30303030u) == 0) return Decimal(Decimal::Int(), decimals);
                if (negative) {
                    second -= std::uint32_t{0x40} << 24;
                    if (size == 4) first = second;
                }
                second = without_overlap<std::uint32_t>(second, 8 - size, 0x30303030u);
                digits = four_digits(first, high) && four_digits(second, low);
                high *= kPow10[size - 4];
            }
            if (digits) {
                const Decimal::Int units(high + low);
                return Decimal(negative ? -units : units, decimals);
            }
        }
    }
    return display_value_general(field, decimals, is_signed);
}

bool display_is_numeric(std::span<const char> field, bool is_signed) {
    if (field.empty()) return false;
    // Every byte but the last a digit, eight at a time where they run to
    // eight; the last a digit or, signed, a negative digit.
    const std::size_t n = field.size() - 1;
    std::size_t i = 0;
    for (std::uint64_t w; i + 8 <= n; i += 8) {
        std::memcpy(&w, field.data() + i, 8);
        if (!all_digit_bytes(w)) return false;
    }
    for (; i < n; ++i)
        if (!is_digit(field[i])) return false;
    return is_digit(field[n]) || (is_signed && is_negative_digit(field[n]));
}

void display_store(std::span<char> field, int decimals, bool is_signed, const Decimal& value) {
    check_width(field.size());
    value.to_digits(field, decimals);
    // A value whose kept digits are all zero is stored as plain zero.
    if (is_signed && value.is_negative() &&
        std::any_of(field.begin(), field.end(), [](char c) { return c != '0'; }))
        field.back() = static_cast<char>(field.back() + 0x40);
}

void display_move(std::span<const char> from, int from_decimals, std::span<char> to, int to_decimals) {
    const auto from_dec = static_cast<std::size_t>(from_decimals), to_dec = static_cast<std::size_t>(to_decimals);
    // Zero, most of the amounts moved, at once.
    if (all_bytes(from, '0') && !from.empty() && to_dec <= to.size()) {
        check_width(to.size());
        fill_bytes(to.data(), '0', to.size());
        return;
    }
    if (from_decimals < 0 || to_decimals < 0 || from_dec > from.size() || to_dec > to.size() ||
        !display_is_numeric(from, false)) {
        display_store(to, to_decimals, false, display_value(from, from_decimals, false));
        return;
    }
    check_width(to.size());
    align_digits(from.data(), from.size() - from_dec, from_dec, to.data(), to.size() - to_dec, to_dec);
}

Decimal packed_value(std::span<const char> field, int decimals, bool is_signed) {
    if (field.empty() || field.size() > max_digits / 2 + 1)
        throw std::invalid_argument("a packed field holds 1 to " + std::to_string(max_digits / 2 + 1) + " bytes");
    char digits[max_digits + 1];
    std::size_t n = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        unsigned hi = high_nibble(field[i]);
        unsigned lo = low_nibble(field[i]);
        if (hi > 9 || (i + 1 < field.size() && lo > 9)) throw not_numeric("packed", field);
        digits[n++] = static_cast<char>('0' + hi);
        if (i + 1 < field.size()) digits[n++] = static_cast<char>('0' + lo);
    }
    unsigned sign = low_nibble(field.back());
    if (sign < 0xA) throw not_numeric("packed", field);
    return Decimal::from_digits(std::string_view(digits, n), decimals, is_signed && (sign == 0xD || sign == 0xB));
}

bool packed_is_numeric(std::span<const char> field) {
    if (field.empty() || field.size() > max_digits / 2 + 1) return false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (high_nibble(field[i]) > 9) return false;
        if (i + 1 < field.size() && low_nibble(field[i]) > 9) return false;
    }
    return low_nibble(field.back()) >= 0xA;
}

void packed_store(std::span<char> field, int digits, int decimals, bool is_signed, const Decimal& value) {
    std::size_t places = field.size() * 2 - 1;  // digit half-bytes
    if (digits < 1 || static_cast<std::size_t>(digits) > places || places > max_digits + 1)
        throw std::invalid_argument("packed field of " + std::to_string(field.size()) + " bytes cannot hold " +
                                    std::to_string(digits) + " digits");
    // The digits, with a leading zero half-byte when the count is even.
    char d[max_digits + 1];
    std::fill_n(d, places, '0');
    std::span<char> kept(d + (places - static_cast<std::size_t>(digits)), static_cast<std::size_t>(digits));
    value.to_digits(kept, decimals);
    bool negative = is_signed && value.is_negative() &&
                    std::any_of(kept.begin(), kept.end(), [](char c) { return c != '0'; });
    unsigned sign = !is_signed ? 0xFu : negative ? 0xDu : 0xCu;
    for (std::size_t i = 0; i < field.size(); ++i) {
        unsigned hi = static_cast<unsigned>(d[2 * i] - '0');
        unsigned lo = i + 1 < field.size() ? static_cast<unsigned>(d[2 * i + 1] - '0') : sign;
        field[i] = static_cast<char>((hi << 4) | lo);
    }
}

Decimal text_integer(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return Decimal();
    std::string_view t = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    if (!std::all_of(t.begin(), t.end(), is_digit))
        throw std::invalid_argument("text is not a whole number: \"" + std::string(text) + "\"");
    if (t.size() > max_digits) t.remove_prefix(t.size() - max_digits);
    return Decimal::from_digits(t, 0, false);
}

void Bin4::set(const Decimal& v) {
    std::int64_t whole = v.to_int64();
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("value does not fit a 4-byte binary field: " + v.str());
    set(static_cast<std::int32_t>(whole));
}

}  // namespace erp
