// Call path of the routine DA005R01.
#pragma once

namespace erp::routines {

inline constexpr char DA005R01[] = "PGMS\\DEL\\DA005R01.DLL";

}  // namespace erp::routines
