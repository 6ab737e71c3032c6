// Call path of the routine DA051C01.
#pragma once

namespace erp::routines {

inline constexpr char DA051C01[] = "PGMS\\UPD\\DA051C01.DLL";

}  // namespace erp::routines
