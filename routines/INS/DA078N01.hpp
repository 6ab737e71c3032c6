// Call path of the routine DA078N01.
#pragma once

namespace erp::routines {

inline constexpr char DA078N01[] = "PGMS\\INS\\DA078N01.DLL";

}  // namespace erp::routines
