// Call path of the routine TXBI0003.
#pragma once

namespace erp::routines {

inline constexpr char TXBI0003[] = "PGMS\\TXB\\TXBI0003.DLL";

}  // namespace erp::routines
