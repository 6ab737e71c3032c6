// Call path of the routine DA027C09.
#pragma once

namespace erp::routines {

inline constexpr char DA027C09[] = "PGMS\\UPD\\DA027C09.DLL";

}  // namespace erp::routines
