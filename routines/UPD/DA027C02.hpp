// Call path of the routine DA027C02.
#pragma once

namespace erp::routines {

inline constexpr char DA027C02[] = "PGMS\\UPD\\DA027C02.DLL";

}  // namespace erp::routines
