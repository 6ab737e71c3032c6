// Call path of the routine MTLI0002.
#pragma once

namespace erp::routines {

inline constexpr char MTLI0002[] = "PGMS\\MTL\\MTLI0002.DLL";

}  // namespace erp::routines
