// Call path of the routine DA028N02.
#pragma once

namespace erp::routines {

inline constexpr char DA028N02[] = "PGMS\\INS\\DA028N02.DLL";

}  // namespace erp::routines
