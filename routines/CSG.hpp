// Call paths of the routines in PGMS\CSG.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char CSGI0002[] = "PGMS\\CSG\\CSGI0002.DLL";
inline constexpr char CSGI0003[] = "PGMS\\CSG\\CSGI0003.DLL";
inline constexpr char CSGI0004[] = "PGMS\\CSG\\CSGI0004.DLL";

}  // namespace erp::routines
