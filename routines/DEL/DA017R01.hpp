// Call path of the routine DA017R01.
#pragma once

namespace erp::routines {

inline constexpr char DA017R01[] = "PGMS\\DEL\\DA017R01.DLL";

}  // namespace erp::routines
