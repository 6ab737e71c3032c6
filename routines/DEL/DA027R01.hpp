// Call path of the routine DA027R01.
#pragma once

namespace erp::routines {

inline constexpr char DA027R01[] = "PGMS\\DEL\\DA027R01.DLL";

}  // namespace erp::routines
