// Call path of the routine CHK00192.
#pragma once

namespace erp::routines {

inline constexpr char CHK00192[] = "PGMS\\CHK\\CHK00192.DLL";

}  // namespace erp::routines
