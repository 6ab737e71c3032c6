// Call path of the routine DA043N01.
#pragma once

namespace erp::routines {

inline constexpr char DA043N01[] = "PGMS\\INS\\DA043N01.DLL";

}  // namespace erp::routines
