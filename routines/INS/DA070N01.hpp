// Call path of the routine DA070N01.
#pragma once

namespace erp::routines {

inline constexpr char DA070N01[] = "PGMS\\INS\\DA070N01.DLL";

}  // namespace erp::routines
