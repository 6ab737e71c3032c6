// Call path of the routine MTLP0005.
#pragma once

namespace erp::routines {

inline constexpr char MTLP0005[] = "PGMS\\MTL\\MTLP0005.DLL";

}  // namespace erp::routines
