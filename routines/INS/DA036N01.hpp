// Call path of the routine DA036N01.
#pragma once

namespace erp::routines {

inline constexpr char DA036N01[] = "PGMS\\INS\\DA036N01.DLL";

}  // namespace erp::routines
