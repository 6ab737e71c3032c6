// Call path of the routine DA046R01.
#pragma once

namespace erp::routines {

inline constexpr char DA046R01[] = "PGMS\\DEL\\DA046R01.DLL";

}  // namespace erp::routines
