// Call path of the routine DA038R01.
#pragma once

namespace erp::routines {

inline constexpr char DA038R01[] = "PGMS\\DEL\\DA038R01.DLL";

}  // namespace erp::routines
