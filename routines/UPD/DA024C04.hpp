// Call path of the routine DA024C04.
#pragma once

namespace erp::routines {

inline constexpr char DA024C04[] = "PGMS\\UPD\\DA024C04.DLL";

}  // namespace erp::routines
