// Call path of the routine DA078C01.
#pragma once

namespace erp::routines {

inline constexpr char DA078C01[] = "PGMS\\UPD\\DA078C01.DLL";

}  // namespace erp::routines
