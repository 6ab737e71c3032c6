// Call path of the routine DA025N02.
#pragma once

namespace erp::routines {

inline constexpr char DA025N02[] = "PGMS\\INS\\DA025N02.DLL";

}  // namespace erp::routines
