// Call path of the routine DA067N01.
#pragma once

namespace erp::routines {

inline constexpr char DA067N01[] = "PGMS\\INS\\DA067N01.DLL";

}  // namespace erp::routines
