// Call path of the routine CHK00090.
#pragma once

namespace erp::routines {

inline constexpr char CHK00090[] = "PGMS\\CHK\\CHK00090.DLL";

}  // namespace erp::routines
