// Call path of the routine KRAI0001.
#pragma once

namespace erp::routines {

inline constexpr char KRAI0001[] = "PGMS\\KRA\\KRAI0001.DLL";

}  // namespace erp::routines
