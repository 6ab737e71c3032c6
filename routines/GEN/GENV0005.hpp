// Call path of the routine GENV0005.
#pragma once

namespace erp::routines {

inline constexpr char GENV0005[] = "PGMS\\GEN\\GENV0005.DLL";

}  // namespace erp::routines
