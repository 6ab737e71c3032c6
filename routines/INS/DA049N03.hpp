// Call path of the routine DA049N03.
#pragma once

namespace erp::routines {

inline constexpr char DA049N03[] = "PGMS\\INS\\DA049N03.DLL";

}  // namespace erp::routines
