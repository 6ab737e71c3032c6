// Call path of the routine LKPW0135.
#pragma once

namespace erp::routines {

inline constexpr char LKPW0135[] = "PGMS\\LKP\\LKPW0135.DLL";

}  // namespace erp::routines
