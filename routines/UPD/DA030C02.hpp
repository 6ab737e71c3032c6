// Call path of the routine DA030C02.
#pragma once

namespace erp::routines {

inline constexpr char DA030C02[] = "PGMS\\UPD\\DA030C02.DLL";

}  // namespace erp::routines
