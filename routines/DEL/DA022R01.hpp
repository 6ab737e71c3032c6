// Call path of the routine DA022R01.
#pragma once

namespace erp::routines {

inline constexpr char DA022R01[] = "PGMS\\DEL\\DA022R01.DLL";

}  // namespace erp::routines
