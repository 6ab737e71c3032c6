// Call path of the routine PRDV0001.
#pragma once

namespace erp::routines {

inline constexpr char PRDV0001[] = "PGMS\\PRD\\PRDV0001.DLL";

}  // namespace erp::routines
