// Call path of the routine DA025C01.
#pragma once

namespace erp::routines {

inline constexpr char DA025C01[] = "PGMS\\UPD\\DA025C01.DLL";

}  // namespace erp::routines
