// Call path of the routine DA057R01.
#pragma once

namespace erp::routines {

inline constexpr char DA057R01[] = "PGMS\\DEL\\DA057R01.DLL";

}  // namespace erp::routines
