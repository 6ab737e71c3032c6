// Call path of the routine DA068N01.
#pragma once

namespace erp::routines {

inline constexpr char DA068N01[] = "PGMS\\INS\\DA068N01.DLL";

}  // namespace erp::routines
