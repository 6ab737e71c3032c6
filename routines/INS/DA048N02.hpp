// Call path of the routine DA048N02.
#pragma once

namespace erp::routines {

inline constexpr char DA048N02[] = "PGMS\\INS\\DA048N02.DLL";

}  // namespace erp::routines
