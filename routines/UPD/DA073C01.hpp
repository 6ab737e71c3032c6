// Call path of the routine DA073C01.
#pragma once

namespace erp::routines {

inline constexpr char DA073C01[] = "PGMS\\UPD\\DA073C01.DLL";

}  // namespace erp::routines
