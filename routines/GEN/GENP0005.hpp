// Call path of the routine GENP0005.
#pragma once

namespace erp::routines {

inline constexpr char GENP0005[] = "PGMS\\GEN\\GENP0005.DLL";

}  // namespace erp::routines
