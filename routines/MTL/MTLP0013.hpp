// Call path of the routine MTLP0013.
#pragma once

namespace erp::routines {

inline constexpr char MTLP0013[] = "PGMS\\MTL\\MTLP0013.DLL";

}  // namespace erp::routines
