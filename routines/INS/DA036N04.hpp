// Call path of the routine DA036N04.
#pragma once

namespace erp::routines {

inline constexpr char DA036N04[] = "PGMS\\INS\\DA036N04.DLL";

}  // namespace erp::routines
