// Call path of the routine PRDV0004.
#pragma once

namespace erp::routines {

inline constexpr char PRDV0004[] = "PGMS\\PRD\\PRDV0004.DLL";

}  // namespace erp::routines
