// Call path of the routine TECP0001.
#pragma once

namespace erp::routines {

inline constexpr char TECP0001[] = "PGMS\\TEC\\TECP0001.DLL";

}  // namespace erp::routines
