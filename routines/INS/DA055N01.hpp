// Call path of the routine DA055N01.
#pragma once

namespace erp::routines {

inline constexpr char DA055N01[] = "PGMS\\INS\\DA055N01.DLL";

}  // namespace erp::routines
