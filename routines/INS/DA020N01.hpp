// Call path of the routine DA020N01.
#pragma once

namespace erp::routines {

inline constexpr char DA020N01[] = "PGMS\\INS\\DA020N01.DLL";

}  // namespace erp::routines
