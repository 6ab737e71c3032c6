// Call path of the routine MTLV0008.
#pragma once

namespace erp::routines {

inline constexpr char MTLV0008[] = "PGMS\\MTL\\MTLV0008.DLL";

}  // namespace erp::routines
