// Call path of the routine PRDI0002.
#pragma once

namespace erp::routines {

inline constexpr char PRDI0002[] = "PGMS\\PRD\\PRDI0002.DLL";

}  // namespace erp::routines
