// Call path of the routine DA051N01.
#pragma once

namespace erp::routines {

inline constexpr char DA051N01[] = "PGMS\\INS\\DA051N01.DLL";

}  // namespace erp::routines
