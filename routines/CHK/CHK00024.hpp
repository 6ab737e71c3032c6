// Call path of the routine CHK00024.
#pragma once

namespace erp::routines {

inline constexpr char CHK00024[] = "PGMS\\CHK\\CHK00024.DLL";

}  // namespace erp::routines
