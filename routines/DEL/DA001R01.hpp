// Call path of the routine DA001R01.
#pragma once

namespace erp::routines {

inline constexpr char DA001R01[] = "PGMS\\DEL\\DA001R01.DLL";

}  // namespace erp::routines
