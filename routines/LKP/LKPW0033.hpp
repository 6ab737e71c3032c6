// Call path of the routine LKPW0033.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0033[] = "PGMS\\LKP\\LKPW0033.DLL";

}  // namespace erp::routines
