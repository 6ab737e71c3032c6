// Call paths of the routines in PGMS\DEL.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char DA001R01[] = "PGMS\\DEL\\DA001R01.DLL";
inline constexpr char DA004R01[] = "PGMS\\DEL\\DA004R01.DLL";
inline constexpr char DA005R01[] = "PGMS\\DEL\\DA005R01.DLL";
inline constexpr char DA006R01[] = "PGMS\\DEL\\DA006R01.DLL";
inline constexpr char DA008R01[] = "PGMS\\DEL\\DA008R01.DLL";
inline constexpr char DA012R01[] = "PGMS\\DEL\\DA012R01.DLL";
inline constexpr char DA013R01[] = "PGMS\\DEL\\DA013R01.DLL";
inline constexpr char DA014R01[] = "PGMS\\DEL\\DA014R01.DLL";
inline constexpr char DA015R01[] = "PGMS\\DEL\\DA015R01.DLL";
inline constexpr char DA016R01[] = "PGMS\\DEL\\DA016R01.DLL";
inline constexpr char DA017R01[] = "PGMS\\DEL\\DA017R01.DLL";
inline constexpr char DA019R01[] = "PGMS\\DEL\\DA019R01.DLL";
inline constexpr char DA021R01[] = "PGMS\\DEL\\DA021R01.DLL";
inline constexpr char DA022R01[] = "PGMS\\DEL\\DA022R01.DLL";
inline constexpr char DA023R01[] = "PGMS\\DEL\\DA023R01.DLL";
inline constexpr char DA024R01[] = "PGMS\\DEL\\DA024R01.DLL";
inline constexpr char DA025R01[] = "PGMS\\DEL\\DA025R01.DLL";
inline constexpr char DA026R01[] = "PGMS\\DEL\\DA026R01.DLL";
inline constexpr char DA027R01[] = "PGMS\\DEL\\DA027R01.DLL";
inline constexpr char DA028R01[] = "PGMS\\DEL\\DA028R01.DLL";
inline constexpr char DA030R01[] = "PGMS\\DEL\\DA030R01.DLL";
inline constexpr char DA034R01[] = "PGMS\\DEL\\DA034R01.DLL";
inline constexpr char DA035R01[] = "PGMS\\DEL\\DA035R01.DLL";
inline constexpr char DA036R01[] = "PGMS\\DEL\\DA036R01.DLL";
inline constexpr char DA038R01[] = "PGMS\\DEL\\DA038R01.DLL";
inline constexpr char DA039R01[] = "PGMS\\DEL\\DA039R01.DLL";
inline constexpr char DA042R01[] = "PGMS\\DEL\\DA042R01.DLL";
inline constexpr char DA044R01[] = "PGMS\\DEL\\DA044R01.DLL";
inline constexpr char DA045R01[] = "PGMS\\DEL\\DA045R01.DLL";
inline constexpr char DA046R01[] = "PGMS\\DEL\\DA046R01.DLL";
inline constexpr char DA047R01[] = "PGMS\\DEL\\DA047R01.DLL";
inline constexpr char DA048R01[] = "PGMS\\DEL\\DA048R01.DLL";
inline constexpr char DA049R01[] = "PGMS\\DEL\\DA049R01.DLL";
inline constexpr char DA049R02[] = "PGMS\\DEL\\DA049R02.DLL";
inline constexpr char DA050R01[] = "PGMS\\DEL\\DA050R01.DLL";
inline constexpr char DA051R01[] = "PGMS\\DEL\\DA051R01.DLL";
inline constexpr char DA052R01[] = "PGMS\\DEL\\DA052R01.DLL";
inline constexpr char DA053R01[] = "PGMS\\DEL\\DA053R01.DLL";
inline constexpr char DA054R01[] = "PGMS\\DEL\\DA054R01.DLL";
inline constexpr char DA055R01[] = "PGMS\\DEL\\DA055R01.DLL";
inline constexpr char DA056R01[] = "PGMS\\DEL\\DA056R01.DLL";
inline constexpr char DA057R01[] = "PGMS\\DEL\\DA057R01.DLL";
inline constexpr char DA059R01[] = "PGMS\\DEL\\DA059R01.DLL";
inline constexpr char DA060R01[] = "PGMS\\DEL\\DA060R01.DLL";
inline constexpr char DA065R01[] = "PGMS\\DEL\\DA065R01.DLL";
inline constexpr char DA066R01[] = "PGMS\\DEL\\DA066R01.DLL";
inline constexpr char DA067R01[] = "PGMS\\DEL\\DA067R01.DLL";
inline constexpr char DA068R01[] = "PGMS\\DEL\\DA068R01.DLL";
inline constexpr char DA069R01[] = "PGMS\\DEL\\DA069R01.DLL";
inline constexpr char DA071R01[] = "PGMS\\DEL\\DA071R01.DLL";
inline constexpr char DA074R01[] = "PGMS\\DEL\\DA074R01.DLL";
inline constexpr char DA075R01[] = "PGMS\\DEL\\DA075R01.DLL";
inline constexpr char DA078R01[] = "PGMS\\DEL\\DA078R01.DLL";

}  // namespace erp::routines
