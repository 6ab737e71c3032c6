// Call path of the routine DA002N01.
#pragma once

namespace erp::routines {

inline constexpr char DA002N01[] = "PGMS\\INS\\DA002N01.DLL";

}  // namespace erp::routines
