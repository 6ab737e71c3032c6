// Call path of the routine GENP0016.
#pragma once

namespace erp::routines {

inline constexpr char GENP0016[] = "PGMS\\GEN\\GENP0016.DLL";

}  // namespace erp::routines
