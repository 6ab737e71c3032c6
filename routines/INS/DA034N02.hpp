// Call path of the routine DA034N02.
#pragma once

namespace erp::routines {

inline constexpr char DA034N02[] = "PGMS\\INS\\DA034N02.DLL";

}  // namespace erp::routines
