// Call path of the routine SCHI0002.
#pragma once

namespace erp::routines {

inline constexpr char SCHI0002[] = "PGMS\\SCH\\SCHI0002.DLL";

}  // namespace erp::routines
