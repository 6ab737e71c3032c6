// Call path of the routine DA034C01.
#pragma once

namespace erp::routines {

inline constexpr char DA034C01[] = "PGMS\\UPD\\DA034C01.DLL";

}  // namespace erp::routines
