// Call path of the routine DA057C01.
#pragma once

namespace erp::routines {

inline constexpr char DA057C01[] = "PGMS\\UPD\\DA057C01.DLL";

}  // namespace erp::routines
