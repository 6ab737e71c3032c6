// Call path of the routine LKPW0099.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0099[] = "PGMS\\LKP\\LKPW0099.DLL";

}  // namespace erp::routines
