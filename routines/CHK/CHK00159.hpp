// Call path of the routine CHK00159.
#pragma once

namespace erp::routines {

inline constexpr char CHK00159[] = "PGMS\\CHK\\CHK00159.DLL";

}  // namespace erp::routines
