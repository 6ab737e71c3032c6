// Call path of the routine MTLV0004.
#pragma once

namespace erp::routines {

inline constexpr char MTLV0004[] = "PGMS\\MTL\\MTLV0004.DLL";

}  // namespace erp::routines
