// Call path of the routine DA004N01.
#pragma once

namespace erp::routines {

inline constexpr char DA004N01[] = "PGMS\\INS\\DA004N01.DLL";

}  // namespace erp::routines
