// Call path of the routine PRDP0006.
#pragma once

namespace erp::routines {

inline constexpr char PRDP0006[] = "PGMS\\PRD\\PRDP0006.DLL";

}  // namespace erp::routines
