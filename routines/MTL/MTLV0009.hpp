// Call path of the routine MTLV0009.
#pragma once

namespace erp::routines {

inline constexpr char MTLV0009[] = "PGMS\\MTL\\MTLV0009.DLL";

}  // namespace erp::routines
