// Call path of the routine DA030N01.
#pragma once

namespace erp::routines {

inline constexpr char DA030N01[] = "PGMS\\INS\\DA030N01.DLL";

}  // namespace erp::routines
