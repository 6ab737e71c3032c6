// Call path of the routine GENV0008.
#pragma once

namespace erp::routines {

inline constexpr char GENV0008[] = "PGMS\\GEN\\GENV0008.DLL";

}  // namespace erp::routines
