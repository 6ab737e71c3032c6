// Call path of the routine MTLI0013.
#pragma once

namespace erp::routines {

inline constexpr char MTLI0013[] = "PGMS\\MTL\\MTLI0013.DLL";

}  // namespace erp::routines
