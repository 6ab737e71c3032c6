// Call path of the routine TXBP0002.
#pragma once

namespace erp::routines {

inline constexpr char TXBP0002[] = "PGMS\\TXB\\TXBP0002.DLL";

}  // namespace erp::routines
