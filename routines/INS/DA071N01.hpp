// Call path of the routine DA071N01.
#pragma once

namespace erp::routines {

inline constexpr char DA071N01[] = "PGMS\\INS\\DA071N01.DLL";

}  // namespace erp::routines
