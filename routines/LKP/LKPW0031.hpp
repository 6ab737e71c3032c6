// Call path of the routine LKPW0031.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0031[] = "PGMS\\LKP\\LKPW0031.DLL";

}  // namespace erp::routines
