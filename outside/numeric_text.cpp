#include "outside/numeric_text.hpp"

#include <algorithm>
#include <stdexcept>

#include "runtime/fields/field.hpp"

namespace erp::outside {

bool numeric_text_to_display(std::string_view text, std::span<char> out, std::size_t int_digits,
                             std::size_t decimals) {
    text = text.substr(0, text.find('\0'));
    Decimal value;
    if (text.find_first_not_of(' ') != std::string_view::npos) {
        try {
            value = Decimal::parse(text);
        } catch (const std::invalid_argument&) {
            std::fill(out.begin(), out.end(), '0');
            return false;
        }
    }
    display_store(out.first(int_digits + decimals), static_cast<int>(decimals), true, value);
    return true;
}

}  // namespace erp::outside
