// Call path of the routine DA062C01.
#pragma once

namespace erp::routines {

inline constexpr char DA062C01[] = "PGMS\\UPD\\DA062C01.DLL";

}  // namespace erp::routines
