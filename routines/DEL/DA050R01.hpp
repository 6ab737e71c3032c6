// Call path of the routine DA050R01.
#pragma once

namespace erp::routines {

inline constexpr char DA050R01[] = "PGMS\\DEL\\DA050R01.DLL";

}  // namespace erp::routines
