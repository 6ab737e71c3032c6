// Call path of the routine DA030C01.
#pragma once

namespace erp::routines {

inline constexpr char DA030C01[] = "PGMS\\UPD\\DA030C01.DLL";

}  // namespace erp::routines
