// Call path of the routine DA022N01.
#pragma once

namespace erp::routines {

inline constexpr char DA022N01[] = "PGMS\\INS\\DA022N01.DLL";

}  // namespace erp::routines
