// Call path of the routine DA049N02.
#pragma once

namespace erp::routines {

inline constexpr char DA049N02[] = "PGMS\\INS\\DA049N02.DLL";

}  // namespace erp::routines
