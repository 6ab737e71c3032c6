// Call path of the routine DA024N01.
#pragma once

namespace erp::routines {

inline constexpr char DA024N01[] = "PGMS\\INS\\DA024N01.DLL";

}  // namespace erp::routines
