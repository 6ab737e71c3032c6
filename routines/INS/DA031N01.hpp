// Call path of the routine DA031N01.
#pragma once

namespace erp::routines {

inline constexpr char DA031N01[] = "PGMS\\INS\\DA031N01.DLL";

}  // namespace erp::routines
