// Call path of the routine LKPW0105.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0105[] = "PGMS\\LKP\\LKPW0105.DLL";

}  // namespace erp::routines
