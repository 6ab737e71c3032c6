// The numeric-text converters STDR0018 and STDR0017 on the conversion of
// pgms/common/numeric_text.hpp: a numeric column as the driver delivered it
// into a text buffer becomes signed display digits with an implied point.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "pgms/common/numeric_text.hpp"
#include "runtime/call/program.hpp"

namespace erp::outside {

using routine_kit::numeric_text_to_display;

// (1) text InWidth in; (2) signed digits Int.Dec out. Returns 0 when the text
// was a number, 1 when it was refused (the value is then zero).
template <std::size_t InWidth, std::size_t Int, std::size_t Dec>
class NumericTextConverter : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<InWidth, Int + Dec>::list(); }
    int run(Args args) override {
        return numeric_text_to_display(args[0].str(), args[1].bytes(), Int, Dec) ? 0 : 1;
    }
};

}  // namespace erp::outside
