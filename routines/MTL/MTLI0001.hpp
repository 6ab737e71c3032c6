// Call path of the routine MTLI0001.
#pragma once

namespace erp::routines {

inline constexpr char MTLI0001[] = "PGMS\\MTL\\MTLI0001.DLL";

}  // namespace erp::routines
