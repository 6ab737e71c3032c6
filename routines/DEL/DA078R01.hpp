// Call path of the routine DA078R01.
#pragma once

namespace erp::routines {

inline constexpr char DA078R01[] = "PGMS\\DEL\\DA078R01.DLL";

}  // namespace erp::routines
