// What callers of the program launcher STDR0038 need beyond its parameters:
// its path, and RunEnded, which it throws when the session is over.
#pragma once

#include <string_view>

#include "pgms/frame/run_ended.hpp"
#include "routines/STDR/STDR0038.hpp"

namespace erp {

inline constexpr std::string_view launcher_path = routines::STDR0038;

}  // namespace erp
