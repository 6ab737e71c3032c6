// Call path of the routine DA027C03.
#pragma once

namespace erp::routines {

inline constexpr char DA027C03[] = "PGMS\\UPD\\DA027C03.DLL";

}  // namespace erp::routines
