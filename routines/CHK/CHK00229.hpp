// Call path of the routine CHK00229.
#pragma once

namespace erp::routines {

inline constexpr char CHK00229[] = "PGMS\\CHK\\CHK00229.DLL";

}  // namespace erp::routines
