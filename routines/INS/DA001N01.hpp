// Call path of the routine DA001N01.
#pragma once

namespace erp::routines {

inline constexpr char DA001N01[] = "PGMS\\INS\\DA001N01.DLL";

}  // namespace erp::routines
