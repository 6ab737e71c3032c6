// STDR0025 number formatter of the fiscal files: (1) mask code text 1;
// (2) text 20 (out); (3) signed digits 10.8; (4) signed digits 8.10 (not
// read). The mask gives the decimals: "1" none, "2" four, "3" two, "4"
// three, "5" six, "6" five. The text is the number with the decimal comma
// and the mask's decimals (extra decimals cut, not rounded), no thousands
// points and no leading zeros (zero is "0" and its decimals: "0,00"), a
// minus sign before a negative value, from the first character on and
// ended by a NUL ("25,60\0"); the rest of the field keeps what it held.
// Another mask, or a number that is not a display number or does not fit
// the edit, leaves the text as it was and returns 1.
#include <exception>
#include <string>

#include "outside/number_editor.hpp"
#include "routines/STDR/STDR0025.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

class STDR0025 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 20, 18, 18>::list(); }

    int run(Args args) override {
        int decimals = 0;
        switch (args[0].data[0]) {
            case '1': decimals = 0; break;
            case '2': decimals = 4; break;
            case '3': decimals = 2; break;
            case '4': decimals = 3; break;
            case '5': decimals = 6; break;
            case '6': decimals = 5; break;
            default: return 1;
        }
        std::string text;
        try {
            text = edit_number(display_value(args[2].bytes(), 8, true), 10, decimals);
        } catch (const std::exception&) {
            return 1;
        }
        text.push_back('\0');
        std::copy_n(text.data(), std::min(text.size(), args[1].size), args[1].data);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0025, routines::STDR0025);

}  // namespace erp::outside
