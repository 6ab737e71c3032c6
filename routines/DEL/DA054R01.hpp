// Call path of the routine DA054R01.
#pragma once

namespace erp::routines {

inline constexpr char DA054R01[] = "PGMS\\DEL\\DA054R01.DLL";

}  // namespace erp::routines
