// Call path of the routine DA034R01.
#pragma once

namespace erp::routines {

inline constexpr char DA034R01[] = "PGMS\\DEL\\DA034R01.DLL";

}  // namespace erp::routines
