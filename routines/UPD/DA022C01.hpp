// Call path of the routine DA022C01.
#pragma once

namespace erp::routines {

inline constexpr char DA022C01[] = "PGMS\\UPD\\DA022C01.DLL";

}  // namespace erp::routines
