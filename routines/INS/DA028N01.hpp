// Call path of the routine DA028N01.
#pragma once

namespace erp::routines {

inline constexpr char DA028N01[] = "PGMS\\INS\\DA028N01.DLL";

}  // namespace erp::routines
