// Call path of the routine DA057N01.
#pragma once

namespace erp::routines {

inline constexpr char DA057N01[] = "PGMS\\INS\\DA057N01.DLL";

}  // namespace erp::routines
