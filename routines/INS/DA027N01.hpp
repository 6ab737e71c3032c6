// Call path of the routine DA027N01.
#pragma once

namespace erp::routines {

inline constexpr char DA027N01[] = "PGMS\\INS\\DA027N01.DLL";

}  // namespace erp::routines
