// Call path of the routine DA021N01.
#pragma once

namespace erp::routines {

inline constexpr char DA021N01[] = "PGMS\\INS\\DA021N01.DLL";

}  // namespace erp::routines
