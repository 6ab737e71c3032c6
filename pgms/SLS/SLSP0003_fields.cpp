// SLSP0003 contact-letter request screen: the field map of its data block,
// for the screen description screens/SLS/SLSP0003.scr.
#include <cstddef>

#include "pgms/SLS/SLSP0003.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::sls {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Slsp0003Block, m)
const screen::FieldMapRegistrar fields{kSlsp0003Spec.screenset, {
    FIELD(result), FIELD(company_type), FIELD(company_code), FIELD(option1), FIELD(customer_first),
    FIELD(customer_last), FIELD(option2), FIELD(representative_first), FIELD(representative_last), FIELD(option3),
    FIELD(state_lookup), FIELD(state_first), FIELD(state_last), FIELD(option4), FIELD(city_first), FIELD(city_last),
    FIELD(option5), FIELD(status_lookup), FIELD(status_first), FIELD(status_last), FIELD(option6),
}};
#undef FIELD

}  // namespace
}  // namespace erp::sls
