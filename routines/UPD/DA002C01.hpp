// Call path of the routine DA002C01.
#pragma once

namespace erp::routines {

inline constexpr char DA002C01[] = "PGMS\\UPD\\DA002C01.DLL";

}  // namespace erp::routines
