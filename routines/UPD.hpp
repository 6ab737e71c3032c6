// Call paths of the routines in PGMS\UPD.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char DA001C01[] = "PGMS\\UPD\\DA001C01.DLL";
inline constexpr char DA001C02[] = "PGMS\\UPD\\DA001C02.DLL";
inline constexpr char DA002C01[] = "PGMS\\UPD\\DA002C01.DLL";
inline constexpr char DA003C01[] = "PGMS\\UPD\\DA003C01.DLL";
inline constexpr char DA005C01[] = "PGMS\\UPD\\DA005C01.DLL";
inline constexpr char DA009C01[] = "PGMS\\UPD\\DA009C01.DLL";
inline constexpr char DA010C01[] = "PGMS\\UPD\\DA010C01.DLL";
inline constexpr char DA010C02[] = "PGMS\\UPD\\DA010C02.DLL";
inline constexpr char DA014C01[] = "PGMS\\UPD\\DA014C01.DLL";
inline constexpr char DA015C01[] = "PGMS\\UPD\\DA015C01.DLL";
inline constexpr char DA016C01[] = "PGMS\\UPD\\DA016C01.DLL";
inline constexpr char DA017C01[] = "PGMS\\UPD\\DA017C01.DLL";
inline constexpr char DA020C01[] = "PGMS\\UPD\\DA020C01.DLL";
inline constexpr char DA022C01[] = "PGMS\\UPD\\DA022C01.DLL";
inline constexpr char DA023C01[] = "PGMS\\UPD\\DA023C01.DLL";
inline constexpr char DA024C01[] = "PGMS\\UPD\\DA024C01.DLL";
inline constexpr char DA024C02[] = "PGMS\\UPD\\DA024C02.DLL";
inline constexpr char DA024C03[] = "PGMS\\UPD\\DA024C03.DLL";
inline constexpr char DA024C04[] = "PGMS\\UPD\\DA024C04.DLL";
inline constexpr char DA025C01[] = "PGMS\\UPD\\DA025C01.DLL";
inline constexpr char DA027C01[] = "PGMS\\UPD\\DA027C01.DLL";
inline constexpr char DA027C02[] = "PGMS\\UPD\\DA027C02.DLL";
inline constexpr char DA027C03[] = "PGMS\\UPD\\DA027C03.DLL";
inline constexpr char DA027C04[] = "PGMS\\UPD\\DA027C04.DLL";
inline constexpr char DA027C05[] = "PGMS\\UPD\\DA027C05.DLL";
inline constexpr char DA027C06[] = "PGMS\\UPD\\DA027C06.DLL";
inline constexpr char DA027C07[] = "PGMS\\UPD\\DA027C07.DLL";
inline constexpr char DA027C08[] = "PGMS\\UPD\\DA027C08.DLL";
inline constexpr char DA027C09[] = "PGMS\\UPD\\DA027C09.DLL";
inline constexpr char DA030C01[] = "PGMS\\UPD\\DA030C01.DLL";
inline constexpr char DA030C02[] = "PGMS\\UPD\\DA030C02.DLL";
inline constexpr char DA034C01[] = "PGMS\\UPD\\DA034C01.DLL";
inline constexpr char DA034C02[] = "PGMS\\UPD\\DA034C02.DLL";
inline constexpr char DA034C03[] = "PGMS\\UPD\\DA034C03.DLL";
inline constexpr char DA046C01[] = "PGMS\\UPD\\DA046C01.DLL";
inline constexpr char DA048C01[] = "PGMS\\UPD\\DA048C01.DLL";
inline constexpr char DA048C02[] = "PGMS\\UPD\\DA048C02.DLL";
inline constexpr char DA049C01[] = "PGMS\\UPD\\DA049C01.DLL";
inline constexpr char DA049C02[] = "PGMS\\UPD\\DA049C02.DLL";
inline constexpr char DA049C03[] = "PGMS\\UPD\\DA049C03.DLL";
inline constexpr char DA051C01[] = "PGMS\\UPD\\DA051C01.DLL";
inline constexpr char DA053C01[] = "PGMS\\UPD\\DA053C01.DLL";
inline constexpr char DA053C02[] = "PGMS\\UPD\\DA053C02.DLL";
inline constexpr char DA054C01[] = "PGMS\\UPD\\DA054C01.DLL";
inline constexpr char DA056C01[] = "PGMS\\UPD\\DA056C01.DLL";
inline constexpr char DA056C02[] = "PGMS\\UPD\\DA056C02.DLL";
inline constexpr char DA057C01[] = "PGMS\\UPD\\DA057C01.DLL";
inline constexpr char DA058C01[] = "PGMS\\UPD\\DA058C01.DLL";
inline constexpr char DA058C02[] = "PGMS\\UPD\\DA058C02.DLL";
inline constexpr char DA060C01[] = "PGMS\\UPD\\DA060C01.DLL";
inline constexpr char DA062C01[] = "PGMS\\UPD\\DA062C01.DLL";
inline constexpr char DA063C01[] = "PGMS\\UPD\\DA063C01.DLL";
inline constexpr char DA063C02[] = "PGMS\\UPD\\DA063C02.DLL";
inline constexpr char DA064C01[] = "PGMS\\UPD\\DA064C01.DLL";
inline constexpr char DA067C01[] = "PGMS\\UPD\\DA067C01.DLL";
inline constexpr char DA068C01[] = "PGMS\\UPD\\DA068C01.DLL";
inline constexpr char DA073C01[] = "PGMS\\UPD\\DA073C01.DLL";
inline constexpr char DA073C02[] = "PGMS\\UPD\\DA073C02.DLL";
inline constexpr char DA078C01[] = "PGMS\\UPD\\DA078C01.DLL";
inline constexpr char DA079C01[] = "PGMS\\UPD\\DA079C01.DLL";

}  // namespace erp::routines
