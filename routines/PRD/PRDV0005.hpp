// Call path of the routine PRDV0005.
#pragma once

namespace erp::routines {

inline constexpr char PRDV0005[] = "PGMS\\PRD\\PRDV0005.DLL";

}  // namespace erp::routines
