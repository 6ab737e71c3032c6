// Call path of the routine GENP0001.
#pragma once

namespace erp::routines {

inline constexpr char GENP0001[] = "PGMS\\GEN\\GENP0001.DLL";

}  // namespace erp::routines
