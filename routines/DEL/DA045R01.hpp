// Call path of the routine DA045R01.
#pragma once

namespace erp::routines {

inline constexpr char DA045R01[] = "PGMS\\DEL\\DA045R01.DLL";

}  // namespace erp::routines
