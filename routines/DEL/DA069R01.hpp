// Call path of the routine DA069R01.
#pragma once

namespace erp::routines {

inline constexpr char DA069R01[] = "PGMS\\DEL\\DA069R01.DLL";

}  // namespace erp::routines
