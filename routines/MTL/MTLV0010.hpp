// Call path of the routine MTLV0010.
#pragma once

namespace erp::routines {

inline constexpr char MTLV0010[] = "PGMS\\MTL\\MTLV0010.DLL";

}  // namespace erp::routines
