// Call path of the routine DA048R01.
#pragma once

namespace erp::routines {

inline constexpr char DA048R01[] = "PGMS\\DEL\\DA048R01.DLL";

}  // namespace erp::routines
