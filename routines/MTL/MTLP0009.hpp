// Call path of the routine MTLP0009.
#pragma once

namespace erp::routines {

inline constexpr char MTLP0009[] = "PGMS\\MTL\\MTLP0009.DLL";

}  // namespace erp::routines
