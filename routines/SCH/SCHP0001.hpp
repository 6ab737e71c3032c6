// Call path of the routine SCHP0001.
#pragma once

namespace erp::routines {

inline constexpr char SCHP0001[] = "PGMS\\SCH\\SCHP0001.DLL";

}  // namespace erp::routines
