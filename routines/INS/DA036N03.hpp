// Call path of the routine DA036N03.
#pragma once

namespace erp::routines {

inline constexpr char DA036N03[] = "PGMS\\INS\\DA036N03.DLL";

}  // namespace erp::routines
