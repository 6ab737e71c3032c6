// Call path of the routine CHK00238.
#pragma once

namespace erp::routines {

inline constexpr char CHK00238[] = "PGMS\\CHK\\CHK00238.DLL";

}  // namespace erp::routines
