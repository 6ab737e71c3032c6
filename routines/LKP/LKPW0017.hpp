// Call path of the routine LKPW0017.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0017[] = "PGMS\\LKP\\LKPW0017.DLL";

}  // namespace erp::routines
