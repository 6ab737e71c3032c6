// Call path of the routine DA065R01.
#pragma once

namespace erp::routines {

inline constexpr char DA065R01[] = "PGMS\\DEL\\DA065R01.DLL";

}  // namespace erp::routines
