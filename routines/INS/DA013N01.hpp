// Call path of the routine DA013N01.
#pragma once

namespace erp::routines {

inline constexpr char DA013N01[] = "PGMS\\INS\\DA013N01.DLL";

}  // namespace erp::routines
