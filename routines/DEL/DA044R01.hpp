// Call path of the routine DA044R01.
#pragma once

namespace erp::routines {

inline constexpr char DA044R01[] = "PGMS\\DEL\\DA044R01.DLL";

}  // namespace erp::routines
