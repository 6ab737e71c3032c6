// Call path of the routine DA036R01.
#pragma once

namespace erp::routines {

inline constexpr char DA036R01[] = "PGMS\\DEL\\DA036R01.DLL";

}  // namespace erp::routines
