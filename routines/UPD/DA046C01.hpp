// Call path of the routine DA046C01.
#pragma once

namespace erp::routines {

inline constexpr char DA046C01[] = "PGMS\\UPD\\DA046C01.DLL";

}  // namespace erp::routines
