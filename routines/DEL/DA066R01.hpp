// Call path of the routine DA066R01.
#pragma once

namespace erp::routines {

inline constexpr char DA066R01[] = "PGMS\\DEL\\DA066R01.DLL";

}  // namespace erp::routines
