// Call path of the routine DA047R01.
#pragma once

namespace erp::routines {

inline constexpr char DA047R01[] = "PGMS\\DEL\\DA047R01.DLL";

}  // namespace erp::routines
