// Call path of the routine DA068C01.
#pragma once

namespace erp::routines {

inline constexpr char DA068C01[] = "PGMS\\UPD\\DA068C01.DLL";

}  // namespace erp::routines
