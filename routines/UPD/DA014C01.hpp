// Call path of the routine DA014C01.
#pragma once

namespace erp::routines {

inline constexpr char DA014C01[] = "PGMS\\UPD\\DA014C01.DLL";

}  // namespace erp::routines
