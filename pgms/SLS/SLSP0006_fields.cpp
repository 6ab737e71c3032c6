// SLSP0006 import-declaration screen: the field map of its data block, for
// the screen description screens/SLS/SLSP0006.scr.
#include <cstddef>

#include "pgms/SLS/SLSP0006.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::sls {
namespace slsp0006_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Slsp0006Block, m)
const screen::FieldMapRegistrar fields{kSlsp0006Spec.screenset, {
    FIELD(declaration_mode), FIELD(addition_mode), FIELD(result), FIELD(list_operation), FIELD(option_code),
    FIELD(start_mode), FIELD(invoice_type), FIELD(invoice_number), FIELD(invoice_status), FIELD(nfe_status),
    FIELD(issue_date), FIELD(party_type), FIELD(party_type_text), FIELD(party_code), FIELD(party_short_name),
    FIELD(line_number), FIELD(item_origin), FIELD(item_code), FIELD(item_code_a), FIELD(unit_of_measure),
    FIELD(item_description), FIELD(item_flag_a), FIELD(ii_base), FIELD(customs_expenses), FIELD(ii_value),
    FIELD(iof_value), FIELD(declaration_in_use), FIELD(declaration_number), FIELD(declaration_type),
    FIELD(registration_date), FIELD(clearance_date), FIELD(clearance_place), FIELD(clearance_state),
    FIELD(state_lookup), FIELD(transport_way), FIELD(transport_way_text), FIELD(afrmm_value), FIELD(import_type),
    FIELD(import_type_text), FIELD(acquirer_cnpj), FIELD(acquirer_state), FIELD(exporter_type),
    FIELD(default_exporter_type), FIELD(exporter_code), FIELD(exporter_short_name), FIELD(addition_number),
    FIELD(addition_sequence), FIELD(manufacturer_type), FIELD(default_manufacturer_type),
    FIELD(manufacturer_code), FIELD(manufacturer_short_name), FIELD(drawback_number), FIELD(addition_discount),
    FIELD(party_lookup_type), FIELD(party_lookup_code), FIELD(party_type_count), FIELD(party_type_list),
    FIELD(state_count), FIELD(state_list), FIELD(transport_way_count), FIELD(transport_way_list),
    FIELD(import_type_count), FIELD(import_type_list),
}};
#undef FIELD

}  // namespace
}  // namespace slsp0006_fields_local
}  // namespace erp::sls
