// Call path of the routine DA060R01.
#pragma once

namespace erp::routines {

inline constexpr char DA060R01[] = "PGMS\\DEL\\DA060R01.DLL";

}  // namespace erp::routines
