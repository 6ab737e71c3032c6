// Call path of the routine GENI0002.
#pragma once

namespace erp::routines {

inline constexpr char GENI0002[] = "PGMS\\GEN\\GENI0002.DLL";

}  // namespace erp::routines
