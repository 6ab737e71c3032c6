// Call path of the routine GENP0007.
#pragma once

namespace erp::routines {

inline constexpr char GENP0007[] = "PGMS\\GEN\\GENP0007.DLL";

}  // namespace erp::routines
