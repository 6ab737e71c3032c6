// Call path of the routine DA029N01.
#pragma once

namespace erp::routines {

inline constexpr char DA029N01[] = "PGMS\\INS\\DA029N01.DLL";

}  // namespace erp::routines
