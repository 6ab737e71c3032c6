// Call path of the routine DA048C02.
#pragma once

namespace erp::routines {

inline constexpr char DA048C02[] = "PGMS\\UPD\\DA048C02.DLL";

}  // namespace erp::routines
