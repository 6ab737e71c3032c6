// Call path of the routine TLSP0002.
#pragma once

namespace erp::routines {

inline constexpr char TLSP0002[] = "PGMS\\TLS\\TLSP0002.DLL";

}  // namespace erp::routines
