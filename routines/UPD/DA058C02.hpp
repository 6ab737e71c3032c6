// Call path of the routine DA058C02.
#pragma once

namespace erp::routines {

inline constexpr char DA058C02[] = "PGMS\\UPD\\DA058C02.DLL";

}  // namespace erp::routines
