// Call path of the routine GENP0015.
#pragma once

namespace erp::routines {

inline constexpr char GENP0015[] = "PGMS\\GEN\\GENP0015.DLL";

}  // namespace erp::routines
