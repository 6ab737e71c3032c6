// Call paths of the routines in PGMS\SCH.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char SCHI0002[] = "PGMS\\SCH\\SCHI0002.DLL";
inline constexpr char SCHI0003[] = "PGMS\\SCH\\SCHI0003.DLL";
inline constexpr char SCHP0001[] = "PGMS\\SCH\\SCHP0001.DLL";
inline constexpr char SCHV0001[] = "PGMS\\SCH\\SCHV0001.DLL";

}  // namespace erp::routines
