// Call path of the routine MTLI0012.
#pragma once

namespace erp::routines {

inline constexpr char MTLI0012[] = "PGMS\\MTL\\MTLI0012.DLL";

}  // namespace erp::routines
