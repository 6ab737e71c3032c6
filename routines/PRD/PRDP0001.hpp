// Call path of the routine PRDP0001.
#pragma once

namespace erp::routines {

inline constexpr char PRDP0001[] = "PGMS\\PRD\\PRDP0001.DLL";

}  // namespace erp::routines
