// Call path of the routine ZELI0001.
#pragma once

namespace erp::routines {

inline constexpr char ZELI0001[] = "PGMS\\ZEL\\ZELI0001.DLL";

}  // namespace erp::routines
