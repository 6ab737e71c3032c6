// Call path of the routine GENP0009.
#pragma once

namespace erp::routines {

inline constexpr char GENP0009[] = "PGMS\\GEN\\GENP0009.DLL";

}  // namespace erp::routines
