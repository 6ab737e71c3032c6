// Call paths of the routines in PGMS\PUR.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char PURI0003[] = "PGMS\\PUR\\PURI0003.DLL";
inline constexpr char PURI0004[] = "PGMS\\PUR\\PURI0004.DLL";
inline constexpr char PURI0010[] = "PGMS\\PUR\\PURI0010.DLL";
inline constexpr char PURI0011[] = "PGMS\\PUR\\PURI0011.DLL";
inline constexpr char PURP0001[] = "PGMS\\PUR\\PURP0001.DLL";
inline constexpr char PURP0002[] = "PGMS\\PUR\\PURP0002.DLL";
inline constexpr char PURP0005[] = "PGMS\\PUR\\PURP0005.DLL";
inline constexpr char PURP0006[] = "PGMS\\PUR\\PURP0006.DLL";
inline constexpr char PURP0007[] = "PGMS\\PUR\\PURP0007.DLL";
inline constexpr char PURP0008[] = "PGMS\\PUR\\PURP0008.DLL";
inline constexpr char PURP0009[] = "PGMS\\PUR\\PURP0009.DLL";
inline constexpr char PURP0010[] = "PGMS\\PUR\\PURP0010.DLL";
inline constexpr char PURP0014[] = "PGMS\\PUR\\PURP0014.DLL";
inline constexpr char PURV0001[] = "PGMS\\PUR\\PURV0001.DLL";
inline constexpr char PURV0002[] = "PGMS\\PUR\\PURV0002.DLL";
inline constexpr char PURV0005[] = "PGMS\\PUR\\PURV0005.DLL";
inline constexpr char PURV0006[] = "PGMS\\PUR\\PURV0006.DLL";
inline constexpr char PURV0007[] = "PGMS\\PUR\\PURV0007.DLL";
inline constexpr char PURV0008[] = "PGMS\\PUR\\PURV0008.DLL";
inline constexpr char PURV0009[] = "PGMS\\PUR\\PURV0009.DLL";
inline constexpr char PURV0010[] = "PGMS\\PUR\\PURV0010.DLL";

}  // namespace erp::routines
