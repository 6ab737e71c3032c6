// Call path of the routine DA049N01.
#pragma once

namespace erp::routines {

inline constexpr char DA049N01[] = "PGMS\\INS\\DA049N01.DLL";

}  // namespace erp::routines
