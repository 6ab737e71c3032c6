// Call paths of the routines in PGMS\SLS.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char SLSI0001[] = "PGMS\\SLS\\SLSI0001.DLL";
inline constexpr char SLSI0002[] = "PGMS\\SLS\\SLSI0002.DLL";
inline constexpr char SLSI0003[] = "PGMS\\SLS\\SLSI0003.DLL";
inline constexpr char SLSI0007[] = "PGMS\\SLS\\SLSI0007.DLL";
inline constexpr char SLSP0003[] = "PGMS\\SLS\\SLSP0003.DLL";
inline constexpr char SLSP0004[] = "PGMS\\SLS\\SLSP0004.DLL";
inline constexpr char SLSP0005[] = "PGMS\\SLS\\SLSP0005.DLL";
inline constexpr char SLSP0006[] = "PGMS\\SLS\\SLSP0006.DLL";
inline constexpr char SLSP0008[] = "PGMS\\SLS\\SLSP0008.DLL";
inline constexpr char SLSP0009[] = "PGMS\\SLS\\SLSP0009.DLL";
inline constexpr char SLSP0010[] = "PGMS\\SLS\\SLSP0010.DLL";
inline constexpr char SLSP0011[] = "PGMS\\SLS\\SLSP0011.DLL";
inline constexpr char SLSP0012[] = "PGMS\\SLS\\SLSP0012.DLL";
inline constexpr char SLSV0004[] = "PGMS\\SLS\\SLSV0004.DLL";
inline constexpr char SLSV0005[] = "PGMS\\SLS\\SLSV0005.DLL";
inline constexpr char SLSV0006[] = "PGMS\\SLS\\SLSV0006.DLL";
inline constexpr char SLSV0008[] = "PGMS\\SLS\\SLSV0008.DLL";
inline constexpr char SLSV0009[] = "PGMS\\SLS\\SLSV0009.DLL";
inline constexpr char SLSV0010[] = "PGMS\\SLS\\SLSV0010.DLL";

}  // namespace erp::routines
