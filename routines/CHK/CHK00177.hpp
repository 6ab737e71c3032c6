// Call path of the routine CHK00177.
#pragma once

namespace erp::routines {

inline constexpr char CHK00177[] = "PGMS\\CHK\\CHK00177.DLL";

}  // namespace erp::routines
