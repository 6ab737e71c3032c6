// Call path of the routine DA004R01.
#pragma once

namespace erp::routines {

inline constexpr char DA004R01[] = "PGMS\\DEL\\DA004R01.DLL";

}  // namespace erp::routines
