#include "outside/number_editor.hpp"

#include "runtime/fields/edit.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

std::string edit_number(const Decimal& value, int integers, int decimals) {
    // A floating minus over the integer digits, then the comma and the
    // decimals: right-aligned by the picture, then moved to the left.
    std::string picture = "-(" + std::to_string(integers) + ")9";
    if (decimals > 0) picture += ",9(" + std::to_string(decimals) + ")";
    std::string text = edit(value.truncated(decimals), picture);
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

int run_number_editor(Args args, int integers, int decimals, const EditCode* codes, std::size_t n) {
    const std::string_view code = args[0].str().substr(0, 2);
    for (std::size_t i = 0; i < n; ++i) {
        if (codes[i].code == code) {
            const Decimal value = display_value(args[2].bytes(), decimals, true);
            text_store(args[1].bytes(), edit_number(value, integers, codes[i].decimals));
            return 0;
        }
    }
    text_store(args[1].bytes(), {});
    return 1;
}

}  // namespace erp::outside
