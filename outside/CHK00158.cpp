// CHK00158 company settings: function "1", the 151-character record
// (settings_record.hpp). Positions 72-76 hold the company's currency: the
// national currency, code "00000". Positions 79-80 (two digits) and 89-92,
// 93-96 (rates of 9(2)V9(2)) are zeros; the other settings its callers read
// (57-71, 88, 123, 124-132, 134, 145) are blank.
#include "outside/settings_record.hpp"

namespace erp::outside {
namespace {
constexpr RecordValue kValues[] = {{72, "00000"}, {79, "00"}, {89, "00000000"}};
struct CHK00158 : SettingsRecord<151> {
    CHK00158() : SettingsRecord(kValues) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00158, "PGMS\\CHK\\CHK00158.DLL");
}  // namespace erp::outside
