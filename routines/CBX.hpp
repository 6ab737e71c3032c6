// Call paths of the routines in PGMS\CBX.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char CBXP0001[] = "PGMS\\CBX\\CBXP0001.DLL";
inline constexpr char CBXP0002[] = "PGMS\\CBX\\CBXP0002.DLL";
inline constexpr char CBXP0003[] = "PGMS\\CBX\\CBXP0003.DLL";
inline constexpr char CBXP0004[] = "PGMS\\CBX\\CBXP0004.DLL";
inline constexpr char CBXP0005[] = "PGMS\\CBX\\CBXP0005.DLL";
inline constexpr char CBXP0006[] = "PGMS\\CBX\\CBXP0006.DLL";
inline constexpr char CBXP0007[] = "PGMS\\CBX\\CBXP0007.DLL";
inline constexpr char CBXP0008[] = "PGMS\\CBX\\CBXP0008.DLL";
inline constexpr char CBXP0009[] = "PGMS\\CBX\\CBXP0009.DLL";
inline constexpr char CBXP0010[] = "PGMS\\CBX\\CBXP0010.DLL";
inline constexpr char CBXP0011[] = "PGMS\\CBX\\CBXP0011.DLL";
inline constexpr char CBXP0012[] = "PGMS\\CBX\\CBXP0012.DLL";
inline constexpr char CBXP0013[] = "PGMS\\CBX\\CBXP0013.DLL";
inline constexpr char CBXP0014[] = "PGMS\\CBX\\CBXP0014.DLL";
inline constexpr char CBXP0015[] = "PGMS\\CBX\\CBXP0015.DLL";
inline constexpr char CBXP0016[] = "PGMS\\CBX\\CBXP0016.DLL";
inline constexpr char CBXP0017[] = "PGMS\\CBX\\CBXP0017.DLL";
inline constexpr char CBXP0018[] = "PGMS\\CBX\\CBXP0018.DLL";
inline constexpr char CBXP0019[] = "PGMS\\CBX\\CBXP0019.DLL";
inline constexpr char CBXP0020[] = "PGMS\\CBX\\CBXP0020.DLL";
inline constexpr char CBXP0021[] = "PGMS\\CBX\\CBXP0021.DLL";
inline constexpr char CBXP0022[] = "PGMS\\CBX\\CBXP0022.DLL";
inline constexpr char CBXP0023[] = "PGMS\\CBX\\CBXP0023.DLL";
inline constexpr char CBXP0024[] = "PGMS\\CBX\\CBXP0024.DLL";
inline constexpr char CBXP0025[] = "PGMS\\CBX\\CBXP0025.DLL";
inline constexpr char CBXP0026[] = "PGMS\\CBX\\CBXP0026.DLL";
inline constexpr char CBXP0028[] = "PGMS\\CBX\\CBXP0028.DLL";
inline constexpr char CBXP0029[] = "PGMS\\CBX\\CBXP0029.DLL";
inline constexpr char CBXP0030[] = "PGMS\\CBX\\CBXP0030.DLL";
inline constexpr char CBXP0031[] = "PGMS\\CBX\\CBXP0031.DLL";

}  // namespace erp::routines
