// Call path of the routine DA044N02.
#pragma once

namespace erp::routines {

inline constexpr char DA044N02[] = "PGMS\\INS\\DA044N02.DLL";

}  // namespace erp::routines
