// Call path of the routine DA048N01.
#pragma once

namespace erp::routines {

inline constexpr char DA048N01[] = "PGMS\\INS\\DA048N01.DLL";

}  // namespace erp::routines
