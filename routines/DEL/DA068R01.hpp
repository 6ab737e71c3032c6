// Call path of the routine DA068R01.
#pragma once

namespace erp::routines {

inline constexpr char DA068R01[] = "PGMS\\DEL\\DA068R01.DLL";

}  // namespace erp::routines
