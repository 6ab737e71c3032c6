// Call path of the routine DA024C02.
#pragma once

namespace erp::routines {

inline constexpr char DA024C02[] = "PGMS\\UPD\\DA024C02.DLL";

}  // namespace erp::routines
