// Call path of the routine DA027C04.
#pragma once

namespace erp::routines {

inline constexpr char DA027C04[] = "PGMS\\UPD\\DA027C04.DLL";

}  // namespace erp::routines
