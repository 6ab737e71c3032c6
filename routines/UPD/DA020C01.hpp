// Call path of the routine DA020C01.
#pragma once

namespace erp::routines {

inline constexpr char DA020C01[] = "PGMS\\UPD\\DA020C01.DLL";

}  // namespace erp::routines
