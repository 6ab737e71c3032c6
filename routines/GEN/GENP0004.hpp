// Call path of the routine GENP0004.
#pragma once

namespace erp::routines {

inline constexpr char GENP0004[] = "PGMS\\GEN\\GENP0004.DLL";

}  // namespace erp::routines
