// Call path of the routine DA024C01.
#pragma once

namespace erp::routines {

inline constexpr char DA024C01[] = "PGMS\\UPD\\DA024C01.DLL";

}  // namespace erp::routines
