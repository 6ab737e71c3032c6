// Call path of the routine MTLV0013.
#pragma once

namespace erp::routines {

inline constexpr char MTLV0013[] = "PGMS\\MTL\\MTLV0013.DLL";

}  // namespace erp::routines
