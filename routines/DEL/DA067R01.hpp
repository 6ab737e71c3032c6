// Call path of the routine DA067R01.
#pragma once

namespace erp::routines {

inline constexpr char DA067R01[] = "PGMS\\DEL\\DA067R01.DLL";

}  // namespace erp::routines
