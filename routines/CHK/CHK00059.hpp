// Call path of the routine CHK00059.
#pragma once

namespace erp::routines {

inline constexpr char CHK00059[] = "PGMS\\CHK\\CHK00059.DLL";

}  // namespace erp::routines
