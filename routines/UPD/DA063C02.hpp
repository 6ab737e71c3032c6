// Call path of the routine DA063C02.
#pragma once

namespace erp::routines {

inline constexpr char DA063C02[] = "PGMS\\UPD\\DA063C02.DLL";

}  // namespace erp::routines
