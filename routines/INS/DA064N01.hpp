// Call path of the routine DA064N01.
#pragma once

namespace erp::routines {

inline constexpr char DA064N01[] = "PGMS\\INS\\DA064N01.DLL";

}  // namespace erp::routines
