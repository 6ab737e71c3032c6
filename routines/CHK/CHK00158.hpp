// Call path of the routine CHK00158.
#pragma once

namespace erp::routines {

inline constexpr char CHK00158[] = "PGMS\\CHK\\CHK00158.DLL";

}  // namespace erp::routines
