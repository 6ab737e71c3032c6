// Call path of the routine TXBP0001.
#pragma once

namespace erp::routines {

inline constexpr char TXBP0001[] = "PGMS\\TXB\\TXBP0001.DLL";

}  // namespace erp::routines
