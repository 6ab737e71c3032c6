// Call path of the routine DA056R01.
#pragma once

namespace erp::routines {

inline constexpr char DA056R01[] = "PGMS\\DEL\\DA056R01.DLL";

}  // namespace erp::routines
