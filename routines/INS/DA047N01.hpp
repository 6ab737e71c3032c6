// Call path of the routine DA047N01.
#pragma once

namespace erp::routines {

inline constexpr char DA047N01[] = "PGMS\\INS\\DA047N01.DLL";

}  // namespace erp::routines
