// Call path of the routine DA019R01.
#pragma once

namespace erp::routines {

inline constexpr char DA019R01[] = "PGMS\\DEL\\DA019R01.DLL";

}  // namespace erp::routines
