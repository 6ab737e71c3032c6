// Call path of the routine DA037N01.
#pragma once

namespace erp::routines {

inline constexpr char DA037N01[] = "PGMS\\INS\\DA037N01.DLL";

}  // namespace erp::routines
