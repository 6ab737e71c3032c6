// Call path of the routine DA008N01.
#pragma once

namespace erp::routines {

inline constexpr char DA008N01[] = "PGMS\\INS\\DA008N01.DLL";

}  // namespace erp::routines
