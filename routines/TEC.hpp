// Call paths of the routines in PGMS\TEC.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char TECP0001[] = "PGMS\\TEC\\TECP0001.DLL";
inline constexpr char TECP0002[] = "PGMS\\TEC\\TECP0002.DLL";
inline constexpr char TECP0005[] = "PGMS\\TEC\\TECP0005.DLL";
inline constexpr char TECV0001[] = "PGMS\\TEC\\TECV0001.DLL";
inline constexpr char TECV0002[] = "PGMS\\TEC\\TECV0002.DLL";

}  // namespace erp::routines
