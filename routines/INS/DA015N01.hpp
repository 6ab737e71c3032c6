// Call path of the routine DA015N01.
#pragma once

namespace erp::routines {

inline constexpr char DA015N01[] = "PGMS\\INS\\DA015N01.DLL";

}  // namespace erp::routines
