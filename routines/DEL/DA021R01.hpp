// Call path of the routine DA021R01.
#pragma once

namespace erp::routines {

inline constexpr char DA021R01[] = "PGMS\\DEL\\DA021R01.DLL";

}  // namespace erp::routines
