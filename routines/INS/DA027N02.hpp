// Call path of the routine DA027N02.
#pragma once

namespace erp::routines {

inline constexpr char DA027N02[] = "PGMS\\INS\\DA027N02.DLL";

}  // namespace erp::routines
