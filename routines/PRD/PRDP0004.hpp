// Call path of the routine PRDP0004.
#pragma once

namespace erp::routines {

inline constexpr char PRDP0004[] = "PGMS\\PRD\\PRDP0004.DLL";

}  // namespace erp::routines
