// CHK00199 item settings of the company and unit: function "1", the 20-character
// record (settings_record.hpp); position 7 is a one-character setting, blank
// here.
#include "outside/settings_record.hpp"
#include "routines/CHK/CHK00199.hpp"

namespace erp::outside {
namespace {
struct CHK00199 : SettingsRecord<20> {
    CHK00199() : SettingsRecord({}) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00199, routines::CHK00199);
}  // namespace erp::outside
