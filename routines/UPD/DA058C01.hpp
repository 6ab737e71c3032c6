// Call path of the routine DA058C01.
#pragma once

namespace erp::routines {

inline constexpr char DA058C01[] = "PGMS\\UPD\\DA058C01.DLL";

}  // namespace erp::routines
