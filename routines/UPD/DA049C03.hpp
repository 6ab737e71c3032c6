// Call path of the routine DA049C03.
#pragma once

namespace erp::routines {

inline constexpr char DA049C03[] = "PGMS\\UPD\\DA049C03.DLL";

}  // namespace erp::routines
