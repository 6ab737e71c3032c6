// Call paths of the routines in PGMS\INS.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char DA001N01[] = "PGMS\\INS\\DA001N01.DLL";
inline constexpr char DA002N01[] = "PGMS\\INS\\DA002N01.DLL";
inline constexpr char DA004N01[] = "PGMS\\INS\\DA004N01.DLL";
inline constexpr char DA005N01[] = "PGMS\\INS\\DA005N01.DLL";
inline constexpr char DA007C01[] = "PGMS\\INS\\DA007C01.DLL";
inline constexpr char DA008N01[] = "PGMS\\INS\\DA008N01.DLL";
inline constexpr char DA011N01[] = "PGMS\\INS\\DA011N01.DLL";
inline constexpr char DA013N01[] = "PGMS\\INS\\DA013N01.DLL";
inline constexpr char DA014N01[] = "PGMS\\INS\\DA014N01.DLL";
inline constexpr char DA015N01[] = "PGMS\\INS\\DA015N01.DLL";
inline constexpr char DA016N01[] = "PGMS\\INS\\DA016N01.DLL";
inline constexpr char DA017N01[] = "PGMS\\INS\\DA017N01.DLL";
inline constexpr char DA018N01[] = "PGMS\\INS\\DA018N01.DLL";
inline constexpr char DA020N01[] = "PGMS\\INS\\DA020N01.DLL";
inline constexpr char DA021N01[] = "PGMS\\INS\\DA021N01.DLL";
inline constexpr char DA022N01[] = "PGMS\\INS\\DA022N01.DLL";
inline constexpr char DA023N01[] = "PGMS\\INS\\DA023N01.DLL";
inline constexpr char DA024N01[] = "PGMS\\INS\\DA024N01.DLL";
inline constexpr char DA025N01[] = "PGMS\\INS\\DA025N01.DLL";
inline constexpr char DA025N02[] = "PGMS\\INS\\DA025N02.DLL";
inline constexpr char DA026N01[] = "PGMS\\INS\\DA026N01.DLL";
inline constexpr char DA027N01[] = "PGMS\\INS\\DA027N01.DLL";
inline constexpr char DA027N02[] = "PGMS\\INS\\DA027N02.DLL";
inline constexpr char DA027N03[] = "PGMS\\INS\\DA027N03.DLL";
inline constexpr char DA027N04[] = "PGMS\\INS\\DA027N04.DLL";
inline constexpr char DA028N01[] = "PGMS\\INS\\DA028N01.DLL";
inline constexpr char DA028N02[] = "PGMS\\INS\\DA028N02.DLL";
inline constexpr char DA029N01[] = "PGMS\\INS\\DA029N01.DLL";
inline constexpr char DA030N01[] = "PGMS\\INS\\DA030N01.DLL";
inline constexpr char DA030N02[] = "PGMS\\INS\\DA030N02.DLL";
inline constexpr char DA031N01[] = "PGMS\\INS\\DA031N01.DLL";
inline constexpr char DA032N01[] = "PGMS\\INS\\DA032N01.DLL";
inline constexpr char DA034N01[] = "PGMS\\INS\\DA034N01.DLL";
inline constexpr char DA034N02[] = "PGMS\\INS\\DA034N02.DLL";
inline constexpr char DA034N03[] = "PGMS\\INS\\DA034N03.DLL";
inline constexpr char DA034N04[] = "PGMS\\INS\\DA034N04.DLL";
inline constexpr char DA035N01[] = "PGMS\\INS\\DA035N01.DLL";
inline constexpr char DA036N01[] = "PGMS\\INS\\DA036N01.DLL";
inline constexpr char DA036N02[] = "PGMS\\INS\\DA036N02.DLL";
inline constexpr char DA036N03[] = "PGMS\\INS\\DA036N03.DLL";
inline constexpr char DA036N04[] = "PGMS\\INS\\DA036N04.DLL";
inline constexpr char DA037N01[] = "PGMS\\INS\\DA037N01.DLL";
inline constexpr char DA038N01[] = "PGMS\\INS\\DA038N01.DLL";
inline constexpr char DA039N01[] = "PGMS\\INS\\DA039N01.DLL";
inline constexpr char DA040N01[] = "PGMS\\INS\\DA040N01.DLL";
inline constexpr char DA041N01[] = "PGMS\\INS\\DA041N01.DLL";
inline constexpr char DA043N01[] = "PGMS\\INS\\DA043N01.DLL";
inline constexpr char DA043N02[] = "PGMS\\INS\\DA043N02.DLL";
inline constexpr char DA044N01[] = "PGMS\\INS\\DA044N01.DLL";
inline constexpr char DA044N02[] = "PGMS\\INS\\DA044N02.DLL";
inline constexpr char DA046N01[] = "PGMS\\INS\\DA046N01.DLL";
inline constexpr char DA046N02[] = "PGMS\\INS\\DA046N02.DLL";
inline constexpr char DA047N01[] = "PGMS\\INS\\DA047N01.DLL";
inline constexpr char DA048N01[] = "PGMS\\INS\\DA048N01.DLL";
inline constexpr char DA048N02[] = "PGMS\\INS\\DA048N02.DLL";
inline constexpr char DA048N03[] = "PGMS\\INS\\DA048N03.DLL";
inline constexpr char DA049N01[] = "PGMS\\INS\\DA049N01.DLL";
inline constexpr char DA049N02[] = "PGMS\\INS\\DA049N02.DLL";
inline constexpr char DA049N03[] = "PGMS\\INS\\DA049N03.DLL";
inline constexpr char DA050N01[] = "PGMS\\INS\\DA050N01.DLL";
inline constexpr char DA050N02[] = "PGMS\\INS\\DA050N02.DLL";
inline constexpr char DA051N01[] = "PGMS\\INS\\DA051N01.DLL";
inline constexpr char DA052N01[] = "PGMS\\INS\\DA052N01.DLL";
inline constexpr char DA053N01[] = "PGMS\\INS\\DA053N01.DLL";
inline constexpr char DA054N01[] = "PGMS\\INS\\DA054N01.DLL";
inline constexpr char DA055N01[] = "PGMS\\INS\\DA055N01.DLL";
inline constexpr char DA056N01[] = "PGMS\\INS\\DA056N01.DLL";
inline constexpr char DA057N01[] = "PGMS\\INS\\DA057N01.DLL";
inline constexpr char DA057N02[] = "PGMS\\INS\\DA057N02.DLL";
inline constexpr char DA059N01[] = "PGMS\\INS\\DA059N01.DLL";
inline constexpr char DA060N01[] = "PGMS\\INS\\DA060N01.DLL";
inline constexpr char DA064N01[] = "PGMS\\INS\\DA064N01.DLL";
inline constexpr char DA067N01[] = "PGMS\\INS\\DA067N01.DLL";
inline constexpr char DA068N01[] = "PGMS\\INS\\DA068N01.DLL";
inline constexpr char DA069N01[] = "PGMS\\INS\\DA069N01.DLL";
inline constexpr char DA070N01[] = "PGMS\\INS\\DA070N01.DLL";
inline constexpr char DA071N01[] = "PGMS\\INS\\DA071N01.DLL";
inline constexpr char DA072N01[] = "PGMS\\INS\\DA072N01.DLL";
inline constexpr char DA075N01[] = "PGMS\\INS\\DA075N01.DLL";
inline constexpr char DA078N01[] = "PGMS\\INS\\DA078N01.DLL";

}  // namespace erp::routines
