// Call path of the routine TLSI0002.
#pragma once

namespace erp::routines {

inline constexpr char TLSI0002[] = "PGMS\\TLS\\TLSI0002.DLL";

}  // namespace erp::routines
