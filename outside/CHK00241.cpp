// CHK00241 fiscal settings of the company: function "1", the 868-character record
// (settings_record.hpp); positions 92-96 (a rate of 9(3)V9(2)) are zeros, the
// settings at 91, 97 and 98-100 blank.
#include "outside/settings_record.hpp"

namespace erp::outside {
namespace {
constexpr RecordValue kValues[] = {{92, "00000"}};
struct CHK00241 : SettingsRecord<868> {
    CHK00241() : SettingsRecord(kValues) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00241, "PGMS\\CHK\\CHK00241.DLL");
}  // namespace erp::outside
