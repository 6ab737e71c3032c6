// Call path of the routine MTLP0012.
#pragma once

namespace erp::routines {

inline constexpr char MTLP0012[] = "PGMS\\MTL\\MTLP0012.DLL";

}  // namespace erp::routines
