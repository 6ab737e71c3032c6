// Call path of the routine PRDP0003.
#pragma once

namespace erp::routines {

inline constexpr char PRDP0003[] = "PGMS\\PRD\\PRDP0003.DLL";

}  // namespace erp::routines
