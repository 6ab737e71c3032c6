// Call path of the routine DA027C05.
#pragma once

namespace erp::routines {

inline constexpr char DA027C05[] = "PGMS\\UPD\\DA027C05.DLL";

}  // namespace erp::routines
