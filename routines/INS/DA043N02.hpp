// Call path of the routine DA043N02.
#pragma once

namespace erp::routines {

inline constexpr char DA043N02[] = "PGMS\\INS\\DA043N02.DLL";

}  // namespace erp::routines
