// Call path of the routine DA055R01.
#pragma once

namespace erp::routines {

inline constexpr char DA055R01[] = "PGMS\\DEL\\DA055R01.DLL";

}  // namespace erp::routines
