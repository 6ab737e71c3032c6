// Call path of the routine DA052N01.
#pragma once

namespace erp::routines {

inline constexpr char DA052N01[] = "PGMS\\INS\\DA052N01.DLL";

}  // namespace erp::routines
