// Call path of the routine GENP0003.
#pragma once

namespace erp::routines {

inline constexpr char GENP0003[] = "PGMS\\GEN\\GENP0003.DLL";

}  // namespace erp::routines
