// Call path of the routine LKPW0020.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0020[] = "PGMS\\LKP\\LKPW0020.DLL";

}  // namespace erp::routines
