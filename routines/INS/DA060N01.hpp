// Call path of the routine DA060N01.
#pragma once

namespace erp::routines {

inline constexpr char DA060N01[] = "PGMS\\INS\\DA060N01.DLL";

}  // namespace erp::routines
