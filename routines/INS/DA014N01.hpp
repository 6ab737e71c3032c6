// Call path of the routine DA014N01.
#pragma once

namespace erp::routines {

inline constexpr char DA014N01[] = "PGMS\\INS\\DA014N01.DLL";

}  // namespace erp::routines
