// Call path of the routine GENP0019.
#pragma once

namespace erp::routines {

inline constexpr char GENP0019[] = "PGMS\\GEN\\GENP0019.DLL";

}  // namespace erp::routines
