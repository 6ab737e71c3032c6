// Call path of the routine DA009C01.
#pragma once

namespace erp::routines {

inline constexpr char DA009C01[] = "PGMS\\UPD\\DA009C01.DLL";

}  // namespace erp::routines
