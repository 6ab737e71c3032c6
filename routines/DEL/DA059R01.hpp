// Call path of the routine DA059R01.
#pragma once

namespace erp::routines {

inline constexpr char DA059R01[] = "PGMS\\DEL\\DA059R01.DLL";

}  // namespace erp::routines
