// Call path of the routine DA049C01.
#pragma once

namespace erp::routines {

inline constexpr char DA049C01[] = "PGMS\\UPD\\DA049C01.DLL";

}  // namespace erp::routines
