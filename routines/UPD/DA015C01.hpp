// Call path of the routine DA015C01.
#pragma once

namespace erp::routines {

inline constexpr char DA015C01[] = "PGMS\\UPD\\DA015C01.DLL";

}  // namespace erp::routines
