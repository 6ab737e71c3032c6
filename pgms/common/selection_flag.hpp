// A run parameter's selection flag: "1" the selection is on, its first and
// last values bounding the rows the run takes; anything else leaves it off.
#pragma once

#include <string_view>

#include "runtime/fields/field.hpp"

namespace erp::pgms {

inline bool selection_on(std::string_view flag) { return flag == "1"; }
inline bool selection_on(const Text<1>& flag) { return flag == "1"; }

}  // namespace erp::pgms
