// What the fiscal text exports share: the IN86 audit-file set (TXBI0004)
// and the electronic register of issued invoices (TXBI0005).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {

// The text of a message number (STDR0029), without trailing blanks.
std::string message_text(int number);

// A numeric column's fetched text as a number: through STDR0018 (18
// characters, 10 integer and 8 decimal digits), or through STDR0017 (20
// characters, 8 and 10) for a unit value. Gives the routine's return code.
int fetched_number(std::string_view fetched, bool unit_value, Decimal& value);

// A state or municipal registration as the fiscal text files carry it:
// its letters and digits, without the points, dashes, slashes and blanks
// it may be stored with ("244.555.666.117" gives "244555666117", "ISENTO"
// stays "ISENTO"), as the SPED file writes it. None when more than
// `width` characters remain: such a registration is refused, never cut.
std::optional<std::string> registration_text(std::string_view stored, std::size_t width);

// ADDRESS-GROUP: a partner's address as CHK00157 gives it and CHK00080
// takes it, 125 characters side by side.
struct AddressGroup {
    Text<40> street;
    Num<5> number;
    Text<10> complement;
    Text<30> district;
    Num<8> postal_code;
    Text<30> city;
    Text<2> state;
    char* data() { return street.data(); }
    std::size_t size() const { return 125; }
};
static_assert(sizeof(AddressGroup) == 125);

}  // namespace erp::txb
