// Call path of the routine TECP0005.
#pragma once

namespace erp::routines {

inline constexpr char TECP0005[] = "PGMS\\TEC\\TECP0005.DLL";

}  // namespace erp::routines
