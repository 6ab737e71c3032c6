// Call path of the routine DA054N01.
#pragma once

namespace erp::routines {

inline constexpr char DA054N01[] = "PGMS\\INS\\DA054N01.DLL";

}  // namespace erp::routines
