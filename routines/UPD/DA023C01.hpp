// Call path of the routine DA023C01.
#pragma once

namespace erp::routines {

inline constexpr char DA023C01[] = "PGMS\\UPD\\DA023C01.DLL";

}  // namespace erp::routines
