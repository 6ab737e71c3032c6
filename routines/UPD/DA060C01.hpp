// Call path of the routine DA060C01.
#pragma once

namespace erp::routines {

inline constexpr char DA060C01[] = "PGMS\\UPD\\DA060C01.DLL";

}  // namespace erp::routines
