// Call path of the routine TXBI0004.
#pragma once

namespace erp::routines {

inline constexpr char TXBI0004[] = "PGMS\\TXB\\TXBI0004.DLL";

}  // namespace erp::routines
