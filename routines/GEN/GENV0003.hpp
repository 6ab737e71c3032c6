// Call path of the routine GENV0003.
#pragma once

namespace erp::routines {

inline constexpr char GENV0003[] = "PGMS\\GEN\\GENV0003.DLL";

}  // namespace erp::routines
