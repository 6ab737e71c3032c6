// Call path of the routine PRDP0014.
#pragma once

namespace erp::routines {

inline constexpr char PRDP0014[] = "PGMS\\PRD\\PRDP0014.DLL";

}  // namespace erp::routines
