// Call path of the routine PRDP0002.
#pragma once

namespace erp::routines {

inline constexpr char PRDP0002[] = "PGMS\\PRD\\PRDP0002.DLL";

}  // namespace erp::routines
