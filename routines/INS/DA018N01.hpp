// Call path of the routine DA018N01.
#pragma once

namespace erp::routines {

inline constexpr char DA018N01[] = "PGMS\\INS\\DA018N01.DLL";

}  // namespace erp::routines
