// Call path of the routine MTLP0006.
#pragma once

namespace erp::routines {

inline constexpr char MTLP0006[] = "PGMS\\MTL\\MTLP0006.DLL";

}  // namespace erp::routines
