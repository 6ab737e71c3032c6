// Call path of the routine DA016N01.
#pragma once

namespace erp::routines {

inline constexpr char DA016N01[] = "PGMS\\INS\\DA016N01.DLL";

}  // namespace erp::routines
