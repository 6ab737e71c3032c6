// Call path of the routine DA030R01.
#pragma once

namespace erp::routines {

inline constexpr char DA030R01[] = "PGMS\\DEL\\DA030R01.DLL";

}  // namespace erp::routines
