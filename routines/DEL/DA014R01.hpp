// Call path of the routine DA014R01.
#pragma once

namespace erp::routines {

inline constexpr char DA014R01[] = "PGMS\\DEL\\DA014R01.DLL";

}  // namespace erp::routines
