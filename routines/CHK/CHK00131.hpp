// Call path of the routine CHK00131.
#pragma once

namespace erp::routines {

inline constexpr char CHK00131[] = "PGMS\\CHK\\CHK00131.DLL";

}  // namespace erp::routines
