// Call path of the routine DA049R02.
#pragma once

namespace erp::routines {

inline constexpr char DA049R02[] = "PGMS\\DEL\\DA049R02.DLL";

}  // namespace erp::routines
