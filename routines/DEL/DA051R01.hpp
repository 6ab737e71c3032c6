// Call path of the routine DA051R01.
#pragma once

namespace erp::routines {

inline constexpr char DA051R01[] = "PGMS\\DEL\\DA051R01.DLL";

}  // namespace erp::routines
