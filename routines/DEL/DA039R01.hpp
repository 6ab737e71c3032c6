// Call path of the routine DA039R01.
#pragma once

namespace erp::routines {

inline constexpr char DA039R01[] = "PGMS\\DEL\\DA039R01.DLL";

}  // namespace erp::routines
