// Call path of the routine GENP0006.
#pragma once

namespace erp::routines {

inline constexpr char GENP0006[] = "PGMS\\GEN\\GENP0006.DLL";

}  // namespace erp::routines
