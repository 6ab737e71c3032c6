// Call path of the routine DA005N01.
#pragma once

namespace erp::routines {

inline constexpr char DA005N01[] = "PGMS\\INS\\DA005N01.DLL";

}  // namespace erp::routines
