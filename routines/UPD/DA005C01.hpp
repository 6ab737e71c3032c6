// Call path of the routine DA005C01.
#pragma once

namespace erp::routines {

inline constexpr char DA005C01[] = "PGMS\\UPD\\DA005C01.DLL";

}  // namespace erp::routines
