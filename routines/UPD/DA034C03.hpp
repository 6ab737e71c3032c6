// Call path of the routine DA034C03.
#pragma once

namespace erp::routines {

inline constexpr char DA034C03[] = "PGMS\\UPD\\DA034C03.DLL";

}  // namespace erp::routines
