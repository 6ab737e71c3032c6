// Call path of the routine MTLV0005.
#pragma once

namespace erp::routines {

inline constexpr char MTLV0005[] = "PGMS\\MTL\\MTLV0005.DLL";

}  // namespace erp::routines
