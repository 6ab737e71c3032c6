// Call path of the routine DA016C01.
#pragma once

namespace erp::routines {

inline constexpr char DA016C01[] = "PGMS\\UPD\\DA016C01.DLL";

}  // namespace erp::routines
