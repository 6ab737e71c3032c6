// Call path of the routine DA011N01.
#pragma once

namespace erp::routines {

inline constexpr char DA011N01[] = "PGMS\\INS\\DA011N01.DLL";

}  // namespace erp::routines
