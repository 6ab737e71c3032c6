// Call path of the routine ACTI0001.
#pragma once

namespace erp::routines {

inline constexpr char ACTI0001[] = "PGMS\\ACT\\ACTI0001.DLL";

}  // namespace erp::routines
