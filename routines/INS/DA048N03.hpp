// Call path of the routine DA048N03.
#pragma once

namespace erp::routines {

inline constexpr char DA048N03[] = "PGMS\\INS\\DA048N03.DLL";

}  // namespace erp::routines
