// Call path of the routine DA053C01.
#pragma once

namespace erp::routines {

inline constexpr char DA053C01[] = "PGMS\\UPD\\DA053C01.DLL";

}  // namespace erp::routines
