// Call path of the routine DA008R01.
#pragma once

namespace erp::routines {

inline constexpr char DA008R01[] = "PGMS\\DEL\\DA008R01.DLL";

}  // namespace erp::routines
