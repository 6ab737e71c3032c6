// Call paths of the routines in PGMS\TLS.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char TLSI0002[] = "PGMS\\TLS\\TLSI0002.DLL";
inline constexpr char TLSP0002[] = "PGMS\\TLS\\TLSP0002.DLL";

}  // namespace erp::routines
