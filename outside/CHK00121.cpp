// CHK00121 receiving settings of the company and unit: function "1", the
// 247-character record (settings_record.hpp). What the receiving-note
// screen reads of it: the company's PIS and COFINS rates (positions 1-4 and
// 5-8, digits with 2 decimals), the allowed days early and late of a
// delivery (9-11, 12-14), the company's country (15-17), the fiscal-code
// groups allowed for entries from the same state, from another state and
// from abroad (18-21, 22-25, 26-29) and the note's substitution flag
// (character 242, on when "S"); the receiving screen reads positions
// 242-244 as the days ahead of the delivery-date window of its
// purchase-order matching. This installation keeps none of them: rates and
// days zero, country "BR ", groups "1000", "2000" and "3000", "000" at
// 242-244 (so the substitution flag is off and the window zero days). The
// purchase-order screen shows the two captions at 33-52 (blank here), takes
// 224-225 ("NN": no supplier's item code looked up) and hands 228-232 (the
// currency of a new line, "R$" here) to the order writers.
#include "outside/settings_record.hpp"
#include "routines/CHK/CHK00121.hpp"

namespace erp::outside {
namespace {
constexpr RecordValue kValues[] = {{1, "00000000000000BR 100020003000"}, {224, "NN"}, {228, "R$   "}, {242, "000"}};
struct CHK00121 : SettingsRecord<247> {
    CHK00121() : SettingsRecord(kValues) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00121, routines::CHK00121);
}  // namespace erp::outside
