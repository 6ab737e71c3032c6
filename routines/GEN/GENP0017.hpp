// Call path of the routine GENP0017.
#pragma once

namespace erp::routines {

inline constexpr char GENP0017[] = "PGMS\\GEN\\GENP0017.DLL";

}  // namespace erp::routines
