// Call paths of the routines in PGMS\TXB.
// One constant per routine, named by its id: calls, registrations and
// the tests' fakes name a routine through its constant, so a mistyped
// name does not compile. One constant a line, in order of id.
#pragma once

namespace erp::routines {

inline constexpr char TXBI0001[] = "PGMS\\TXB\\TXBI0001.DLL";
inline constexpr char TXBI0002[] = "PGMS\\TXB\\TXBI0002.DLL";
inline constexpr char TXBI0003[] = "PGMS\\TXB\\TXBI0003.DLL";
inline constexpr char TXBI0004[] = "PGMS\\TXB\\TXBI0004.DLL";
inline constexpr char TXBI0005[] = "PGMS\\TXB\\TXBI0005.DLL";
inline constexpr char TXBP0001[] = "PGMS\\TXB\\TXBP0001.DLL";
inline constexpr char TXBP0002[] = "PGMS\\TXB\\TXBP0002.DLL";

}  // namespace erp::routines
