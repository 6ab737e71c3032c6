// Call path of the routine DA036N02.
#pragma once

namespace erp::routines {

inline constexpr char DA036N02[] = "PGMS\\INS\\DA036N02.DLL";

}  // namespace erp::routines
