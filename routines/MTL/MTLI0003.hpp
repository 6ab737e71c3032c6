// Call path of the routine MTLI0003.
#pragma once

namespace erp::routines {

inline constexpr char MTLI0003[] = "PGMS\\MTL\\MTLI0003.DLL";

}  // namespace erp::routines
