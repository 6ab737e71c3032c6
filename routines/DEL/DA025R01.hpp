// Call path of the routine DA025R01.
#pragma once

namespace erp::routines {

inline constexpr char DA025R01[] = "PGMS\\DEL\\DA025R01.DLL";

}  // namespace erp::routines
