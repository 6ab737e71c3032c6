// CHK00060 invoicing settings of the company: function "1", the 516-character record
// (settings_record.hpp); the settings its callers read at positions 1 and 2-4
// are blank here.
#include "outside/settings_record.hpp"
#include "routines/CHK/CHK00060.hpp"

namespace erp::outside {
namespace {
struct CHK00060 : SettingsRecord<516> {
    CHK00060() : SettingsRecord({}) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00060, routines::CHK00060);
}  // namespace erp::outside
