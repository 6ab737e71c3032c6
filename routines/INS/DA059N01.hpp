// Call path of the routine DA059N01.
#pragma once

namespace erp::routines {

inline constexpr char DA059N01[] = "PGMS\\INS\\DA059N01.DLL";

}  // namespace erp::routines
