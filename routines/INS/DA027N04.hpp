// Call path of the routine DA027N04.
#pragma once

namespace erp::routines {

inline constexpr char DA027N04[] = "PGMS\\INS\\DA027N04.DLL";

}  // namespace erp::routines
