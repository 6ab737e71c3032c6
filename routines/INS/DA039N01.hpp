// Call path of the routine DA039N01.
#pragma once

namespace erp::routines {

inline constexpr char DA039N01[] = "PGMS\\INS\\DA039N01.DLL";

}  // namespace erp::routines
