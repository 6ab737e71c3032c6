// Call paths of the routines in PGMS\KRA.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char KRAI0001[] = "PGMS\\KRA\\KRAI0001.DLL";
inline constexpr char KRAI0003[] = "PGMS\\KRA\\KRAI0003.DLL";

}  // namespace erp::routines
