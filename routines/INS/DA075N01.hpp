// Call path of the routine DA075N01.
#pragma once

namespace erp::routines {

inline constexpr char DA075N01[] = "PGMS\\INS\\DA075N01.DLL";

}  // namespace erp::routines
