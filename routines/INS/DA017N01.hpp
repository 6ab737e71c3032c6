// Call path of the routine DA017N01.
#pragma once

namespace erp::routines {

inline constexpr char DA017N01[] = "PGMS\\INS\\DA017N01.DLL";

}  // namespace erp::routines
