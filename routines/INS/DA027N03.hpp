// Call path of the routine DA027N03.
#pragma once

namespace erp::routines {

inline constexpr char DA027N03[] = "PGMS\\INS\\DA027N03.DLL";

}  // namespace erp::routines
