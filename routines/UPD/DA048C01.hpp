// Call path of the routine DA048C01.
#pragma once

namespace erp::routines {

inline constexpr char DA048C01[] = "PGMS\\UPD\\DA048C01.DLL";

}  // namespace erp::routines
