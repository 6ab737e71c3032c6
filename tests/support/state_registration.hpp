// The check digits of a state registration (inscrição estadual), by the
// rules each state publishes for its numbers (the SINTEGRA table of
// registration checks), written from those rules and not from the program
// that stores or writes the numbers.
//
// The registration is given as its digits only (the fiscal files carry no
// points or dashes); a state is its two-letter abbreviation.
#pragma once

#include <string_view>

namespace erp::testing {

// True when `digits` is a registration of `state` with the length, the
// fixed leading digits (where the state has them) and the check digits
// its rules give. A state not known answers false.
bool valid_state_registration(std::string_view state, std::string_view digits);

// The state of an IBGE municipality or state code (its first two digits);
// empty when the code names no state.
std::string_view state_of_ibge_code(std::string_view code);

}  // namespace erp::testing
