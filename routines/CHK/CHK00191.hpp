// Call path of the routine CHK00191.
#pragma once

namespace erp::routines {

inline constexpr char CHK00191[] = "PGMS\\CHK\\CHK00191.DLL";

}  // namespace erp::routines
