// Call path of the routine DA035R01.
#pragma once

namespace erp::routines {

inline constexpr char DA035R01[] = "PGMS\\DEL\\DA035R01.DLL";

}  // namespace erp::routines
