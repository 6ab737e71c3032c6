// Call path of the routine DA074R01.
#pragma once

namespace erp::routines {

inline constexpr char DA074R01[] = "PGMS\\DEL\\DA074R01.DLL";

}  // namespace erp::routines
