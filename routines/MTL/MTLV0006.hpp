// Call path of the routine MTLV0006.
#pragma once

namespace erp::routines {

inline constexpr char MTLV0006[] = "PGMS\\MTL\\MTLV0006.DLL";

}  // namespace erp::routines
