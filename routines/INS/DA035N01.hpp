// Call path of the routine DA035N01.
#pragma once

namespace erp::routines {

inline constexpr char DA035N01[] = "PGMS\\INS\\DA035N01.DLL";

}  // namespace erp::routines
