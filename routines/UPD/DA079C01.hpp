// Call path of the routine DA079C01.
#pragma once

namespace erp::routines {

inline constexpr char DA079C01[] = "PGMS\\UPD\\DA079C01.DLL";

}  // namespace erp::routines
