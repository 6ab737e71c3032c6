// Call path of the routine DA024R01.
#pragma once

namespace erp::routines {

inline constexpr char DA024R01[] = "PGMS\\DEL\\DA024R01.DLL";

}  // namespace erp::routines
