// Call path of the routine DA027C06.
#pragma once

namespace erp::routines {

inline constexpr char DA027C06[] = "PGMS\\UPD\\DA027C06.DLL";

}  // namespace erp::routines
