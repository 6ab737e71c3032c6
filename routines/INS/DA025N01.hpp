// Call path of the routine DA025N01.
#pragma once

namespace erp::routines {

inline constexpr char DA025N01[] = "PGMS\\INS\\DA025N01.DLL";

}  // namespace erp::routines
