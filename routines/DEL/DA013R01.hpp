// Call path of the routine DA013R01.
#pragma once

namespace erp::routines {

inline constexpr char DA013R01[] = "PGMS\\DEL\\DA013R01.DLL";

}  // namespace erp::routines
