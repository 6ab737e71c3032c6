// Call path of the routine LKPR0033.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0033[] = "PGMS\\LKP\\LKPR0033.DLL";

}  // namespace erp::routines
