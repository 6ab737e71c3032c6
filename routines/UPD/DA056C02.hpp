// Call path of the routine DA056C02.
#pragma once

namespace erp::routines {

inline constexpr char DA056C02[] = "PGMS\\UPD\\DA056C02.DLL";

}  // namespace erp::routines
