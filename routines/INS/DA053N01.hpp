// Call path of the routine DA053N01.
#pragma once

namespace erp::routines {

inline constexpr char DA053N01[] = "PGMS\\INS\\DA053N01.DLL";

}  // namespace erp::routines
