// Call path of the routine GENP0014.
#pragma once

namespace erp::routines {

inline constexpr char GENP0014[] = "PGMS\\GEN\\GENP0014.DLL";

}  // namespace erp::routines
