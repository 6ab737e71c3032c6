// Call path of the routine CHK00250.
#pragma once

namespace erp::routines {

inline constexpr char CHK00250[] = "PGMS\\CHK\\CHK00250.DLL";

}  // namespace erp::routines
