// Call path of the routine TECP0002.
#pragma once

namespace erp::routines {

inline constexpr char TECP0002[] = "PGMS\\TEC\\TECP0002.DLL";

}  // namespace erp::routines
