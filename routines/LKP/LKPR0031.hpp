// Call path of the routine LKPR0031.
#pragma once

namespace erp::routines {

inline constexpr char LKPR0031[] = "PGMS\\LKP\\LKPR0031.DLL";

}  // namespace erp::routines
