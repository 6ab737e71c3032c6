// Call path of the routine DA053C02.
#pragma once

namespace erp::routines {

inline constexpr char DA053C02[] = "PGMS\\UPD\\DA053C02.DLL";

}  // namespace erp::routines
