// Call paths of the routines in PGMS\GEN.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char GENI0002[] = "PGMS\\GEN\\GENI0002.DLL";
inline constexpr char GENP0001[] = "PGMS\\GEN\\GENP0001.DLL";
inline constexpr char GENP0003[] = "PGMS\\GEN\\GENP0003.DLL";
inline constexpr char GENP0004[] = "PGMS\\GEN\\GENP0004.DLL";
inline constexpr char GENP0005[] = "PGMS\\GEN\\GENP0005.DLL";
inline constexpr char GENP0006[] = "PGMS\\GEN\\GENP0006.DLL";
inline constexpr char GENP0007[] = "PGMS\\GEN\\GENP0007.DLL";
inline constexpr char GENP0008[] = "PGMS\\GEN\\GENP0008.DLL";
inline constexpr char GENP0009[] = "PGMS\\GEN\\GENP0009.DLL";
inline constexpr char GENP0014[] = "PGMS\\GEN\\GENP0014.DLL";
inline constexpr char GENP0015[] = "PGMS\\GEN\\GENP0015.DLL";
inline constexpr char GENP0016[] = "PGMS\\GEN\\GENP0016.DLL";
inline constexpr char GENP0017[] = "PGMS\\GEN\\GENP0017.DLL";
inline constexpr char GENP0018[] = "PGMS\\GEN\\GENP0018.DLL";
inline constexpr char GENP0019[] = "PGMS\\GEN\\GENP0019.DLL";
inline constexpr char GENV0003[] = "PGMS\\GEN\\GENV0003.DLL";
inline constexpr char GENV0005[] = "PGMS\\GEN\\GENV0005.DLL";
inline constexpr char GENV0006[] = "PGMS\\GEN\\GENV0006.DLL";
inline constexpr char GENV0008[] = "PGMS\\GEN\\GENV0008.DLL";
inline constexpr char GENV0009[] = "PGMS\\GEN\\GENV0009.DLL";

}  // namespace erp::routines
