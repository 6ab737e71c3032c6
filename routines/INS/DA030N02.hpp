// Call path of the routine DA030N02.
#pragma once

namespace erp::routines {

inline constexpr char DA030N02[] = "PGMS\\INS\\DA030N02.DLL";

}  // namespace erp::routines
