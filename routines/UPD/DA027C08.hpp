// Call path of the routine DA027C08.
#pragma once

namespace erp::routines {

inline constexpr char DA027C08[] = "PGMS\\UPD\\DA027C08.DLL";

}  // namespace erp::routines
