// Call path of the routine DA023N01.
#pragma once

namespace erp::routines {

inline constexpr char DA023N01[] = "PGMS\\INS\\DA023N01.DLL";

}  // namespace erp::routines
