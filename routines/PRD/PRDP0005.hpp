// Call path of the routine PRDP0005.
#pragma once

namespace erp::routines {

inline constexpr char PRDP0005[] = "PGMS\\PRD\\PRDP0005.DLL";

}  // namespace erp::routines
