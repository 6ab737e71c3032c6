// Call path of the routine DA046N01.
#pragma once

namespace erp::routines {

inline constexpr char DA046N01[] = "PGMS\\INS\\DA046N01.DLL";

}  // namespace erp::routines
