// Call paths of the routines in PGMS\MTL.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char MTLI0001[] = "PGMS\\MTL\\MTLI0001.DLL";
inline constexpr char MTLI0002[] = "PGMS\\MTL\\MTLI0002.DLL";
inline constexpr char MTLI0003[] = "PGMS\\MTL\\MTLI0003.DLL";
inline constexpr char MTLI0007[] = "PGMS\\MTL\\MTLI0007.DLL";
inline constexpr char MTLI0011[] = "PGMS\\MTL\\MTLI0011.DLL";
inline constexpr char MTLI0012[] = "PGMS\\MTL\\MTLI0012.DLL";
inline constexpr char MTLI0013[] = "PGMS\\MTL\\MTLI0013.DLL";
inline constexpr char MTLP0001[] = "PGMS\\MTL\\MTLP0001.DLL";
inline constexpr char MTLP0004[] = "PGMS\\MTL\\MTLP0004.DLL";
inline constexpr char MTLP0005[] = "PGMS\\MTL\\MTLP0005.DLL";
inline constexpr char MTLP0006[] = "PGMS\\MTL\\MTLP0006.DLL";
inline constexpr char MTLP0008[] = "PGMS\\MTL\\MTLP0008.DLL";
inline constexpr char MTLP0009[] = "PGMS\\MTL\\MTLP0009.DLL";
inline constexpr char MTLP0010[] = "PGMS\\MTL\\MTLP0010.DLL";
inline constexpr char MTLP0012[] = "PGMS\\MTL\\MTLP0012.DLL";
inline constexpr char MTLP0013[] = "PGMS\\MTL\\MTLP0013.DLL";
inline constexpr char MTLV0001[] = "PGMS\\MTL\\MTLV0001.DLL";
inline constexpr char MTLV0004[] = "PGMS\\MTL\\MTLV0004.DLL";
inline constexpr char MTLV0005[] = "PGMS\\MTL\\MTLV0005.DLL";
inline constexpr char MTLV0006[] = "PGMS\\MTL\\MTLV0006.DLL";
inline constexpr char MTLV0008[] = "PGMS\\MTL\\MTLV0008.DLL";
inline constexpr char MTLV0009[] = "PGMS\\MTL\\MTLV0009.DLL";
inline constexpr char MTLV0010[] = "PGMS\\MTL\\MTLV0010.DLL";
inline constexpr char MTLV0012[] = "PGMS\\MTL\\MTLV0012.DLL";
inline constexpr char MTLV0013[] = "PGMS\\MTL\\MTLV0013.DLL";

}  // namespace erp::routines
