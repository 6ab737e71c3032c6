// Call path of the routine DA041N01.
#pragma once

namespace erp::routines {

inline constexpr char DA041N01[] = "PGMS\\INS\\DA041N01.DLL";

}  // namespace erp::routines
