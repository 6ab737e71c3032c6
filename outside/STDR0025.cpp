// STDR0025 number formatter: (1) mask code text 1; (2) text 20 (out);
// (3) signed digits 10.8; (4) signed digits 8.10. Mask "3" edits the first
// number with the decimal comma and two decimals (cut, not rounded), no
// thousands points and no leading zeros, a minus sign before a negative
// value, from the first character on and ended by a NUL ("25,60\0"); the
// rest of the field keeps what it held. Another mask, or a number that is
// not a display number or does not fit the edit, leaves the text as it was
// and returns 1.
#include <exception>
#include <string>

#include "outside/number_editor.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

class STDR0025 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 20, 18, 18>::list(); }

    int run(Args args) override {
        if (args[0].data[0] != '3') return 1;
        std::string text;
        try {
            text = edit_number(display_value(args[2].bytes(), 8, true), 10, 2);
        } catch (const std::exception&) {
            return 1;
        }
        text.push_back('\0');
        std::copy_n(text.data(), std::min(text.size(), args[1].size), args[1].data);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0025, "PGMS\\STDR0025.DLL");

}  // namespace erp::outside
