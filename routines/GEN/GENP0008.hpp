// Call path of the routine GENP0008.
#pragma once

namespace erp::routines {

inline constexpr char GENP0008[] = "PGMS\\GEN\\GENP0008.DLL";

}  // namespace erp::routines
