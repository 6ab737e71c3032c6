// Call path of the routine LKPRLIST.
#pragma once

namespace erp::routines {

inline constexpr char LKPRLIST[] = "PGMS\\LKP\\LKPRLIST.DLL";

}  // namespace erp::routines
