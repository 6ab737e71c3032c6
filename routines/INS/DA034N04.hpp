// Call path of the routine DA034N04.
#pragma once

namespace erp::routines {

inline constexpr char DA034N04[] = "PGMS\\INS\\DA034N04.DLL";

}  // namespace erp::routines
