// Call path of the routine DA010C02.
#pragma once

namespace erp::routines {

inline constexpr char DA010C02[] = "PGMS\\UPD\\DA010C02.DLL";

}  // namespace erp::routines
