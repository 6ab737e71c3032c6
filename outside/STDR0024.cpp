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
// Any other code gives the text of mask "3".
#include <algorithm>
#include <cstring>
#include <string>

#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {
namespace {

std::string format_value(char mask, const Decimal& value) {
    int decimals = 2;
    switch (mask) {
        case '1': decimals = 0; break;
        case '2': decimals = 4; break;
        case '4': decimals = 3; break;
        case '5': decimals = 8; break;
        default: break;
    }
    const Decimal cut = value.truncated(decimals);
    std::string text = cut.abs().str();  // digits, "." and decimals at the cut's scale
    if (mask == '5') {
        const std::size_t point = text.find('.');
        if (point != std::string::npos) {
            std::size_t keep = text.find_last_not_of('0');
            keep = std::max(keep, point + 2);
            text.resize(keep + 1);
        }
    }
    if (mask == '6') {
        const std::size_t point = text.find('.');
        std::string whole = text.substr(0, point);
        if (whole.size() < 2) whole.insert(0, 2 - whole.size(), '0');
        text = whole.substr(whole.size() - 2) + text.substr(point);
    }
    if (cut < Decimal()) text.insert(0, 1, '-');
    return text;
}

class STDR0024 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 20, 18, 18>::list(); }
    int run(Args args) override {
        const SNum<10, 8>& value = *reinterpret_cast<const SNum<10, 8>*>(args[2].data);
        std::string text = format_value(args[0].data[0], value.is_numeric() ? value.value() : Decimal());
        if (text.size() > 20) text.resize(20);
        std::memset(args[1].data, ' ', 20);
        std::memcpy(args[1].data, text.data(), text.size());
        if (text.size() < 20) args[1].data[text.size()] = '\0';
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0024, "PGMS\\STDR0024.DLL");

}  // namespace
}  // namespace erp::outside
