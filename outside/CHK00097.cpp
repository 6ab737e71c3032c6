// CHK00097 stock settings of the company and unit: function "1", the 99-character
// record (settings_record.hpp); positions 5-6, 7-8 and 9-10 are two-digit
// settings, zeros here.
#include "outside/settings_record.hpp"

namespace erp::outside {
namespace {
constexpr RecordValue kValues[] = {{5, "000000"}};
struct CHK00097 : SettingsRecord<99> {
    CHK00097() : SettingsRecord(kValues) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00097, "PGMS\\CHK\\CHK00097.DLL");
}  // namespace erp::outside
