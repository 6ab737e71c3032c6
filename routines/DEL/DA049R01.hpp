// Call path of the routine DA049R01.
#pragma once

namespace erp::routines {

inline constexpr char DA049R01[] = "PGMS\\DEL\\DA049R01.DLL";

}  // namespace erp::routines
