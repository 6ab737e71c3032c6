// Call path of the routine DA040N01.
#pragma once

namespace erp::routines {

inline constexpr char DA040N01[] = "PGMS\\INS\\DA040N01.DLL";

}  // namespace erp::routines
