// Call path of the routine DA027C01.
#pragma once

namespace erp::routines {

inline constexpr char DA027C01[] = "PGMS\\UPD\\DA027C01.DLL";

}  // namespace erp::routines
