// Call path of the routine TXBI0005.
#pragma once

namespace erp::routines {

inline constexpr char TXBI0005[] = "PGMS\\TXB\\TXBI0005.DLL";

}  // namespace erp::routines
