// What callers of the program launcher STDR0038 need beyond its parameters.
#pragma once

#include <stdexcept>
#include <string_view>

#include "routines/STDR.hpp"

namespace erp {

inline constexpr std::string_view launcher_path = routines::STDR0038;

// Thrown by the launcher when the session check fails: the session is over
// (its connection row was removed and the connection closed) and the client
// run must end. The executable's main catches it and ends; no program in
// between regains control.
class RunEnded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace erp
