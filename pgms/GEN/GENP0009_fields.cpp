// GENP0009 tax-situation codes: the field map of its data block, for the
// screen description screens/GEN/GENP0009.scr.
#include <cstddef>

#include "pgms/GEN/GENP0009.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::gen {
namespace genp0009_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Genp0009Block, m)
const screen::FieldMapRegistrar fields{kGenp0009Spec.screenset, {
    FIELD(result), FIELD(operation), FIELD(option_2), FIELD(start_mode), FIELD(fiscal_code), FIELD(fiscal_text),
    FIELD(classification), FIELD(classification_text), FIELD(pdif), FIELD(ibpt), FIELD(pis_cofins_lookup),
    FIELD(pis), FIELD(pis_text), FIELD(cofins), FIELD(cofins_text), FIELD(ipi), FIELD(ipi_text), FIELD(icms),
    FIELD(icms_text), FIELD(csosn), FIELD(csosn_text), FIELD(framing), FIELD(additional), FIELD(relief),
    FIELD(topic), FIELD(subst_rate), FIELD(subst_margin), FIELD(topic_count), FIELD(topic_list),
}};
#undef FIELD

}  // namespace
}  // namespace genp0009_fields_local
}  // namespace erp::gen
