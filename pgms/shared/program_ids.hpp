// A program's id, eight letters and digits: its first three name its
// module, the folder its call path names (pgms/SLS for "SLSI0001").
#pragma once

#include <string_view>

namespace erp {

inline std::string_view program_module(std::string_view id) { return id.substr(0, 3); }

}  // namespace erp
