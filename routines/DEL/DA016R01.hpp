// Call path of the routine DA016R01.
#pragma once

namespace erp::routines {

inline constexpr char DA016R01[] = "PGMS\\DEL\\DA016R01.DLL";

}  // namespace erp::routines
