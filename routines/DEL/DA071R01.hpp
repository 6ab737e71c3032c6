// Call path of the routine DA071R01.
#pragma once

namespace erp::routines {

inline constexpr char DA071R01[] = "PGMS\\DEL\\DA071R01.DLL";

}  // namespace erp::routines
