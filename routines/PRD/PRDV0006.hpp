// Call path of the routine PRDV0006.
#pragma once

namespace erp::routines {

inline constexpr char PRDV0006[] = "PGMS\\PRD\\PRDV0006.DLL";

}  // namespace erp::routines
