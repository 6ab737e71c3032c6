// Call path of the routine CHK00065.
#pragma once

namespace erp::routines {

inline constexpr char CHK00065[] = "PGMS\\CHK\\CHK00065.DLL";

}  // namespace erp::routines
