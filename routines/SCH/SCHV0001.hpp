// Call path of the routine SCHV0001.
#pragma once

namespace erp::routines {

inline constexpr char SCHV0001[] = "PGMS\\SCH\\SCHV0001.DLL";

}  // namespace erp::routines
