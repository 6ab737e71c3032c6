// Call paths of the routines in PGMS\PRD.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char PRDI0002[] = "PGMS\\PRD\\PRDI0002.DLL";
inline constexpr char PRDP0001[] = "PGMS\\PRD\\PRDP0001.DLL";
inline constexpr char PRDP0002[] = "PGMS\\PRD\\PRDP0002.DLL";
inline constexpr char PRDP0003[] = "PGMS\\PRD\\PRDP0003.DLL";
inline constexpr char PRDP0004[] = "PGMS\\PRD\\PRDP0004.DLL";
inline constexpr char PRDP0005[] = "PGMS\\PRD\\PRDP0005.DLL";
inline constexpr char PRDP0006[] = "PGMS\\PRD\\PRDP0006.DLL";
inline constexpr char PRDP0011[] = "PGMS\\PRD\\PRDP0011.DLL";
inline constexpr char PRDP0014[] = "PGMS\\PRD\\PRDP0014.DLL";
inline constexpr char PRDV0001[] = "PGMS\\PRD\\PRDV0001.DLL";
inline constexpr char PRDV0003[] = "PGMS\\PRD\\PRDV0003.DLL";
inline constexpr char PRDV0004[] = "PGMS\\PRD\\PRDV0004.DLL";
inline constexpr char PRDV0005[] = "PGMS\\PRD\\PRDV0005.DLL";
inline constexpr char PRDV0006[] = "PGMS\\PRD\\PRDV0006.DLL";

}  // namespace erp::routines
