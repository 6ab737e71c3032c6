// Call path of the routine KRAI0003.
#pragma once

namespace erp::routines {

inline constexpr char KRAI0003[] = "PGMS\\KRA\\KRAI0003.DLL";

}  // namespace erp::routines
