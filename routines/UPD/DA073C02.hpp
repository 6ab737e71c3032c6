// Call path of the routine DA073C02.
#pragma once

namespace erp::routines {

inline constexpr char DA073C02[] = "PGMS\\UPD\\DA073C02.DLL";

}  // namespace erp::routines
