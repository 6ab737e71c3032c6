// Call path of the routine CHK00088.
#pragma once

namespace erp::routines {

inline constexpr char CHK00088[] = "PGMS\\CHK\\CHK00088.DLL";

}  // namespace erp::routines
