// Call path of the routine DA017C01.
#pragma once

namespace erp::routines {

inline constexpr char DA017C01[] = "PGMS\\UPD\\DA017C01.DLL";

}  // namespace erp::routines
