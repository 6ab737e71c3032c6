// Call path of the routine DA001C02.
#pragma once

namespace erp::routines {

inline constexpr char DA001C02[] = "PGMS\\UPD\\DA001C02.DLL";

}  // namespace erp::routines
