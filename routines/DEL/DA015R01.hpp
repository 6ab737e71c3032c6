// Call path of the routine DA015R01.
#pragma once

namespace erp::routines {

inline constexpr char DA015R01[] = "PGMS\\DEL\\DA015R01.DLL";

}  // namespace erp::routines
