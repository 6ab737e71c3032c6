// Call path of the routine GENV0009.
#pragma once

namespace erp::routines {

inline constexpr char GENV0009[] = "PGMS\\GEN\\GENV0009.DLL";

}  // namespace erp::routines
