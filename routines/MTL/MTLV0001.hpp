// Call path of the routine MTLV0001.
#pragma once

namespace erp::routines {

inline constexpr char MTLV0001[] = "PGMS\\MTL\\MTLV0001.DLL";

}  // namespace erp::routines
