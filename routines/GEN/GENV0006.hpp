// Call path of the routine GENV0006.
#pragma once

namespace erp::routines {

inline constexpr char GENV0006[] = "PGMS\\GEN\\GENV0006.DLL";

}  // namespace erp::routines
