// Call path of the routine MTLP0004.
#pragma once

namespace erp::routines {

inline constexpr char MTLP0004[] = "PGMS\\MTL\\MTLP0004.DLL";

}  // namespace erp::routines
