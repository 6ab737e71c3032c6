// Call path of the routine DA012R01.
#pragma once

namespace erp::routines {

inline constexpr char DA012R01[] = "PGMS\\DEL\\DA012R01.DLL";

}  // namespace erp::routines
