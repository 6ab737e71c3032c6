// Call path of the routine DA050N02.
#pragma once

namespace erp::routines {

inline constexpr char DA050N02[] = "PGMS\\INS\\DA050N02.DLL";

}  // namespace erp::routines
