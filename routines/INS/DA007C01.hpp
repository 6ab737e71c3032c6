// Call path of the routine DA007C01.
#pragma once

namespace erp::routines {

inline constexpr char DA007C01[] = "PGMS\\INS\\DA007C01.DLL";

}  // namespace erp::routines
