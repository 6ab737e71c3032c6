// Call path of the routine LKPW0028.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0028[] = "PGMS\\LKP\\LKPW0028.DLL";

}  // namespace erp::routines
