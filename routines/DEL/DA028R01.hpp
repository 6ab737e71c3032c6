// Call path of the routine DA028R01.
#pragma once

namespace erp::routines {

inline constexpr char DA028R01[] = "PGMS\\DEL\\DA028R01.DLL";

}  // namespace erp::routines
