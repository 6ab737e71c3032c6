// Call path of the routine DA034C02.
#pragma once

namespace erp::routines {

inline constexpr char DA034C02[] = "PGMS\\UPD\\DA034C02.DLL";

}  // namespace erp::routines
