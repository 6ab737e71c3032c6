// Call path of the routine DA053R01.
#pragma once

namespace erp::routines {

inline constexpr char DA053R01[] = "PGMS\\DEL\\DA053R01.DLL";

}  // namespace erp::routines
