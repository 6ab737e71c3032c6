// Call paths of the routines in PGMS\ACT.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char ACTI0001[] = "PGMS\\ACT\\ACTI0001.DLL";

}  // namespace erp::routines
