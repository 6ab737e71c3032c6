// Call path of the routine SCHI0003.
#pragma once

namespace erp::routines {

inline constexpr char SCHI0003[] = "PGMS\\SCH\\SCHI0003.DLL";

}  // namespace erp::routines
