// Call path of the routine DA027C07.
#pragma once

namespace erp::routines {

inline constexpr char DA027C07[] = "PGMS\\UPD\\DA027C07.DLL";

}  // namespace erp::routines
