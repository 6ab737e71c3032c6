// Call path of the routine DA072N01.
#pragma once

namespace erp::routines {

inline constexpr char DA072N01[] = "PGMS\\INS\\DA072N01.DLL";

}  // namespace erp::routines
