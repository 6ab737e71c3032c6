// Call path of the routine MTLI0007.
#pragma once

namespace erp::routines {

inline constexpr char MTLI0007[] = "PGMS\\MTL\\MTLI0007.DLL";

}  // namespace erp::routines
