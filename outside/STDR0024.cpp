// STDR0024 number-to-text formatter of the electronic-invoice writers:
// (1) mask code text 1; (2) result text 20 (out); (3) value signed digits
// 10.8; (4) signed digits 8.10 (not read). The text starts in position 1,
// "." is the decimal point, no grouping, no leading zeros (one "0" before
// the point of a value below 1), a "-" before a negative value; when it is
// shorter than 20 characters a zero byte follows it and blanks fill the
// rest. Decimals beyond a mask's are cut, never rounded.
//   "1" an integer; "2" four decimals; "3" two; "4" three;
//   "5" up to eight, trailing zeros dropped but two always kept;
//   "6" two integer digits, the point and two decimals (a service-list code
//       divided by 100: 1.07 gives "01.07").
// Any other code gives the text of mask "3". A value that is not numeric
// (blanks, letters) is taken as zero.
//
// Every amount of every electronic invoice comes through here, so the text
// is made straight from the value's digits, with no decimal value built:
// cutting decimals is leaving digits out, and the sign is the last digit's.
#include <cstring>

#include "routines/STDR/STDR0024.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {
namespace stdr0024_local {
namespace {

constexpr std::size_t kIntegers = 10, kDecimals = 8, kDigits = kIntegers + kDecimals, kWidth = 20;

int mask_decimals(char mask) {
    switch (mask) {
        case '1': return 0;
        case '2': return 4;
        case '4': return 3;
        case '5': return 8;
        default: return 2;
    }
}

// Writes the text of `value` (18 signed display digits, 10 before the
// point) into `out` and returns its length (at most 20).
std::size_t format_value(char mask, const char* value, char* out) {
    char digits[kDigits];
    bool negative = false;
    if (display_is_numeric({value, kDigits}, true)) {
        std::memcpy(digits, value, kDigits);
        char& last = digits[kDigits - 1];
        if (last >= 'p' && last <= 'y') {
            last = static_cast<char>(last - 0x40);
            negative = true;
        }
    } else {
        std::memset(digits, '0', kDigits);
    }
    const std::size_t decimals = static_cast<std::size_t>(mask_decimals(mask));
    // The value cut to the mask's decimals is negative only when a digit it
    // keeps is not zero.
    if (negative) {
        negative = false;
        for (std::size_t i = 0; i < kIntegers + decimals; ++i) negative = negative || digits[i] != '0';
    }
    std::size_t n = 0;
    if (negative) out[n++] = '-';
    if (mask == '6') {
        // The last two integer digits, whatever the value's others.
        out[n++] = digits[kIntegers - 2];
        out[n++] = digits[kIntegers - 1];
    } else {
        std::size_t first = 0;
        while (first + 1 < kIntegers && digits[first] == '0') ++first;
        std::memcpy(out + n, digits + first, kIntegers - first);
        n += kIntegers - first;
    }
    std::size_t kept = decimals;
    if (mask == '5')
        while (kept > 2 && digits[kIntegers + kept - 1] == '0') --kept;
    if (kept > 0) {
        out[n++] = '.';
        std::memcpy(out + n, digits + kIntegers, kept);
        n += kept;
    }
    return n;
}

class STDR0024 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 20, 18, 18>::list(); }
    int run(Args args) override {
        char* text = args[1].data;
        const std::size_t n = format_value(args[0].data[0], args[2].data, text);
        if (n < kWidth) {
            text[n] = '\0';
            std::memset(text + n + 1, ' ', kWidth - n - 1);
        }
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0024, routines::STDR0024);

}  // namespace
}  // namespace stdr0024_local
}  // namespace erp::outside
