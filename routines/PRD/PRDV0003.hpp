// Call path of the routine PRDV0003.
#pragma once

namespace erp::routines {

inline constexpr char PRDV0003[] = "PGMS\\PRD\\PRDV0003.DLL";

}  // namespace erp::routines
