// Call path of the routine DA050N01.
#pragma once

namespace erp::routines {

inline constexpr char DA050N01[] = "PGMS\\INS\\DA050N01.DLL";

}  // namespace erp::routines
