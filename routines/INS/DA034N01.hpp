// Call path of the routine DA034N01.
#pragma once

namespace erp::routines {

inline constexpr char DA034N01[] = "PGMS\\INS\\DA034N01.DLL";

}  // namespace erp::routines
