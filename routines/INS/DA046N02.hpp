// Call path of the routine DA046N02.
#pragma once

namespace erp::routines {

inline constexpr char DA046N02[] = "PGMS\\INS\\DA046N02.DLL";

}  // namespace erp::routines
