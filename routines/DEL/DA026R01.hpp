// Call path of the routine DA026R01.
#pragma once

namespace erp::routines {

inline constexpr char DA026R01[] = "PGMS\\DEL\\DA026R01.DLL";

}  // namespace erp::routines
