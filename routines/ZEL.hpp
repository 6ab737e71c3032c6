// Call paths of the routines in PGMS\ZEL.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char ZELI0001[] = "PGMS\\ZEL\\ZELI0001.DLL";

}  // namespace erp::routines
