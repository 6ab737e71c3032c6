// Call path of the routine DA057N02.
#pragma once

namespace erp::routines {

inline constexpr char DA057N02[] = "PGMS\\INS\\DA057N02.DLL";

}  // namespace erp::routines
