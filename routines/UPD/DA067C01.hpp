// Call path of the routine DA067C01.
#pragma once

namespace erp::routines {

inline constexpr char DA067C01[] = "PGMS\\UPD\\DA067C01.DLL";

}  // namespace erp::routines
