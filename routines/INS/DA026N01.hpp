// Call path of the routine DA026N01.
#pragma once

namespace erp::routines {

inline constexpr char DA026N01[] = "PGMS\\INS\\DA026N01.DLL";

}  // namespace erp::routines
