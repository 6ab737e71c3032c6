// Call path of the routine DA010C01.
#pragma once

namespace erp::routines {

inline constexpr char DA010C01[] = "PGMS\\UPD\\DA010C01.DLL";

}  // namespace erp::routines
