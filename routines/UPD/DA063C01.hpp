// Call path of the routine DA063C01.
#pragma once

namespace erp::routines {

inline constexpr char DA063C01[] = "PGMS\\UPD\\DA063C01.DLL";

}  // namespace erp::routines
