// Call path of the routine MTLV0012.
#pragma once

namespace erp::routines {

inline constexpr char MTLV0012[] = "PGMS\\MTL\\MTLV0012.DLL";

}  // namespace erp::routines
