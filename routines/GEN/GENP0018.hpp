// Call path of the routine GENP0018.
#pragma once

namespace erp::routines {

inline constexpr char GENP0018[] = "PGMS\\GEN\\GENP0018.DLL";

}  // namespace erp::routines
