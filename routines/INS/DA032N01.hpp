// Call path of the routine DA032N01.
#pragma once

namespace erp::routines {

inline constexpr char DA032N01[] = "PGMS\\INS\\DA032N01.DLL";

}  // namespace erp::routines
