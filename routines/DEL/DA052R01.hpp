// Call path of the routine DA052R01.
#pragma once

namespace erp::routines {

inline constexpr char DA052R01[] = "PGMS\\DEL\\DA052R01.DLL";

}  // namespace erp::routines
