// Call path of the routine DA003C01.
#pragma once

namespace erp::routines {

inline constexpr char DA003C01[] = "PGMS\\UPD\\DA003C01.DLL";

}  // namespace erp::routines
