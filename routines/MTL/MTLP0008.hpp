// Call path of the routine MTLP0008.
#pragma once

namespace erp::routines {

inline constexpr char MTLP0008[] = "PGMS\\MTL\\MTLP0008.DLL";

}  // namespace erp::routines
