// Call path of the routine TXBI0002.
#pragma once

namespace erp::routines {

inline constexpr char TXBI0002[] = "PGMS\\TXB\\TXBI0002.DLL";

}  // namespace erp::routines
