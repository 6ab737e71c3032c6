// Call path of the routine DA064C01.
#pragma once

namespace erp::routines {

inline constexpr char DA064C01[] = "PGMS\\UPD\\DA064C01.DLL";

}  // namespace erp::routines
