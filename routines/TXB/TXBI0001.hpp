// Call path of the routine TXBI0001.
#pragma once

namespace erp::routines {

inline constexpr char TXBI0001[] = "PGMS\\TXB\\TXBI0001.DLL";

}  // namespace erp::routines
