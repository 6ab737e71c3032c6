// Call path of the routine DA056N01.
#pragma once

namespace erp::routines {

inline constexpr char DA056N01[] = "PGMS\\INS\\DA056N01.DLL";

}  // namespace erp::routines
