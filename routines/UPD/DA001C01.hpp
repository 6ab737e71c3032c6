// Call path of the routine DA001C01.
#pragma once

namespace erp::routines {

inline constexpr char DA001C01[] = "PGMS\\UPD\\DA001C01.DLL";

}  // namespace erp::routines
