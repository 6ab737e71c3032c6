// The number editors STDR0009 (quantities, signed 8.10 in) and STDR0010
// (values, signed 10.8 in): (1) edit code text 2, (2) text 20 out, (3) the
// number. Each code has one layout: the sign ("-" when negative), the
// integer digits without leading zeros, the decimal comma and the code's
// decimals (cut, not rounded), no thousands points, from the first
// character on and blank-padded to 20. So the 13 or 14 characters the list
// readers keep always hold the whole number. An unknown code gives blanks
// and 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/call/program.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::outside {

struct EditCode {
    std::string_view code;
    int decimals;
};

// The edited text of `value` with `decimals` decimals, left-aligned.
std::string edit_number(const Decimal& value, int integers, int decimals);

template <int Int, int Dec, const EditCode* Codes, std::size_t N>
class NumberEditor : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<2, 20, Int + Dec>::list();
    }
    int run(Args args);
};

int run_number_editor(Args args, int integers, int decimals, const EditCode* codes, std::size_t n);

template <int Int, int Dec, const EditCode* Codes, std::size_t N>
int NumberEditor<Int, Dec, Codes, N>::run(Args args) {
    return run_number_editor(args, Int, Dec, Codes, N);
}

}  // namespace erp::outside
