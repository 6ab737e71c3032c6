// Call path of the routine MTLP0010.
#pragma once

namespace erp::routines {

inline constexpr char MTLP0010[] = "PGMS\\MTL\\MTLP0010.DLL";

}  // namespace erp::routines
