// Call path of the routine DA024C03.
#pragma once

namespace erp::routines {

inline constexpr char DA024C03[] = "PGMS\\UPD\\DA024C03.DLL";

}  // namespace erp::routines
