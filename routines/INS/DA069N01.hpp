// Call path of the routine DA069N01.
#pragma once

namespace erp::routines {

inline constexpr char DA069N01[] = "PGMS\\INS\\DA069N01.DLL";

}  // namespace erp::routines
