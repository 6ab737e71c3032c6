// Call path of the routine DA049C02.
#pragma once

namespace erp::routines {

inline constexpr char DA049C02[] = "PGMS\\UPD\\DA049C02.DLL";

}  // namespace erp::routines
