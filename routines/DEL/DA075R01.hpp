// Call path of the routine DA075R01.
#pragma once

namespace erp::routines {

inline constexpr char DA075R01[] = "PGMS\\DEL\\DA075R01.DLL";

}  // namespace erp::routines
