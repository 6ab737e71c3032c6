// Call path of the routine DA006R01.
#pragma once

namespace erp::routines {

inline constexpr char DA006R01[] = "PGMS\\DEL\\DA006R01.DLL";

}  // namespace erp::routines
