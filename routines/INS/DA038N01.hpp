// Call path of the routine DA038N01.
#pragma once

namespace erp::routines {

inline constexpr char DA038N01[] = "PGMS\\INS\\DA038N01.DLL";

}  // namespace erp::routines
