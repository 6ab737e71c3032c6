// Call path of the routine DA054C01.
#pragma once

namespace erp::routines {

inline constexpr char DA054C01[] = "PGMS\\UPD\\DA054C01.DLL";

}  // namespace erp::routines
