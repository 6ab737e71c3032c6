// Call path of the routine MTLP0001.
#pragma once

namespace erp::routines {

inline constexpr char MTLP0001[] = "PGMS\\MTL\\MTLP0001.DLL";

}  // namespace erp::routines
