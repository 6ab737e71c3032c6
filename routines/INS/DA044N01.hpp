// Call path of the routine DA044N01.
#pragma once

namespace erp::routines {

inline constexpr char DA044N01[] = "PGMS\\INS\\DA044N01.DLL";

}  // namespace erp::routines
