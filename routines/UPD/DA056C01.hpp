// Call path of the routine DA056C01.
#pragma once

namespace erp::routines {

inline constexpr char DA056C01[] = "PGMS\\UPD\\DA056C01.DLL";

}  // namespace erp::routines
