// The shape shared by STDR0029 and STDR0023: (1) a number in display digits,
// (2) a 62-character text out, filled from one of the text tables.
#pragma once

#include <algorithm>
#include <string_view>

#include "pgms/STDR/texts.hpp"
#include "runtime/call/program.hpp"

namespace erp {

template <std::size_t NumberWidth, std::string_view (*Lookup)(int)>
class TextRoutine : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<NumberWidth, text_width>::list();
    }

    int run(Args args) override {
        const std::string_view text = Lookup(text_number(args[0].str()));
        std::copy(text.begin(), text.end(), args[1].data);
        return 0;
    }
};

}  // namespace erp
