// Call path of the routine DA042R01.
#pragma once

namespace erp::routines {

inline constexpr char DA042R01[] = "PGMS\\DEL\\DA042R01.DLL";

}  // namespace erp::routines
