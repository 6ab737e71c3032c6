// Call path of the routine DA023R01.
#pragma once

namespace erp::routines {

inline constexpr char DA023R01[] = "PGMS\\DEL\\DA023R01.DLL";

}  // namespace erp::routines
