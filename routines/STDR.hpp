// Call paths of the standard routines, the programs at the top of PGMS
// ("PGMS\STDR0033.DLL"), built from pgms/STDR and outside/.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char STDR0001[] = "PGMS\\STDR0001.DLL";
inline constexpr char STDR0002[] = "PGMS\\STDR0002.DLL";
inline constexpr char STDR0003[] = "PGMS\\STDR0003.DLL";
inline constexpr char STDR0004[] = "PGMS\\STDR0004.DLL";
inline constexpr char STDR0005[] = "PGMS\\STDR0005.DLL";
inline constexpr char STDR0006[] = "PGMS\\STDR0006.DLL";
inline constexpr char STDR0007[] = "PGMS\\STDR0007.DLL";
inline constexpr char STDR0008[] = "PGMS\\STDR0008.DLL";
inline constexpr char STDR0009[] = "PGMS\\STDR0009.DLL";
inline constexpr char STDR0010[] = "PGMS\\STDR0010.DLL";
inline constexpr char STDR0011[] = "PGMS\\STDR0011.DLL";
inline constexpr char STDR0012[] = "PGMS\\STDR0012.DLL";
inline constexpr char STDR0013[] = "PGMS\\STDR0013.DLL";
inline constexpr char STDR0014[] = "PGMS\\STDR0014.DLL";
inline constexpr char STDR0015[] = "PGMS\\STDR0015.DLL";
inline constexpr char STDR0016[] = "PGMS\\STDR0016.DLL";
inline constexpr char STDR0017[] = "PGMS\\STDR0017.DLL";
inline constexpr char STDR0018[] = "PGMS\\STDR0018.DLL";
inline constexpr char STDR0019[] = "PGMS\\STDR0019.DLL";
inline constexpr char STDR0020[] = "PGMS\\STDR0020.DLL";
inline constexpr char STDR0021[] = "PGMS\\STDR0021.DLL";
inline constexpr char STDR0022[] = "PGMS\\STDR0022.DLL";
inline constexpr char STDR0023[] = "PGMS\\STDR0023.DLL";
inline constexpr char STDR0024[] = "PGMS\\STDR0024.DLL";
inline constexpr char STDR0025[] = "PGMS\\STDR0025.DLL";
inline constexpr char STDR0026[] = "PGMS\\STDR0026.DLL";
inline constexpr char STDR0027[] = "PGMS\\STDR0027.DLL";
inline constexpr char STDR0028[] = "PGMS\\STDR0028.DLL";
inline constexpr char STDR0029[] = "PGMS\\STDR0029.DLL";
inline constexpr char STDR0030[] = "PGMS\\STDR0030.DLL";
inline constexpr char STDR0031[] = "PGMS\\STDR0031.DLL";
inline constexpr char STDR0032[] = "PGMS\\STDR0032.DLL";
inline constexpr char STDR0033[] = "PGMS\\STDR0033.DLL";
inline constexpr char STDR0034[] = "PGMS\\STDR0034.DLL";
inline constexpr char STDR0035[] = "PGMS\\STDR0035.DLL";
inline constexpr char STDR0036[] = "PGMS\\STDR0036.DLL";
inline constexpr char STDR0037[] = "PGMS\\STDR0037.DLL";
inline constexpr char STDR0038[] = "PGMS\\STDR0038.DLL";
inline constexpr char STDR0039[] = "PGMS\\STDR0039.DLL";
inline constexpr char STDR0040[] = "PGMS\\STDR0040.DLL";
inline constexpr char STDR0041[] = "PGMS\\STDR0041.DLL";
inline constexpr char STDR0042[] = "PGMS\\STDR0042.DLL";
inline constexpr char STDR0043[] = "PGMS\\STDR0043.DLL";
inline constexpr char STDR0044[] = "PGMS\\STDR0044.DLL";

}  // namespace erp::routines
