// Call path of the routine PRDP0011.
#pragma once

namespace erp::routines {

inline constexpr char PRDP0011[] = "PGMS\\PRD\\PRDP0011.DLL";

}  // namespace erp::routines
