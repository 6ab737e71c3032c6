// Call path of the routine DA034N03.
#pragma once

namespace erp::routines {

inline constexpr char DA034N03[] = "PGMS\\INS\\DA034N03.DLL";

}  // namespace erp::routines
