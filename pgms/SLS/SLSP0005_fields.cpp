// SLSP0005 invoice header screen: the field map of its data block, for the
// screen description screens/SLS/SLSP0005.scr. The totals window's fields are
// named TOTALS-....
#include <cstddef>

#include "pgms/SLS/SLSP0005.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::sls {
namespace slsp0005_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Slsp0005Block, m)
const screen::FieldMapRegistrar fields{kSlsp0005Spec.screenset, {
    FIELD(result), FIELD(list_operation), FIELD(status_check_code), FIELD(customer_read_code),
    FIELD(number_optional_flag), FIELD(company_lookup_key), FIELD(invoice_type), FIELD(invoice_number),
    FIELD(customer_type), FIELD(saved_customer_type), FIELD(customer_type_text), FIELD(customer_code),
    FIELD(customer_id_kind), FIELD(customer_cnpj), FIELD(customer_cpf), FIELD(customer_short_name),
    FIELD(customer_state_registration), FIELD(customer_status), FIELD(customer_street),
    FIELD(customer_house_number), FIELD(customer_city), FIELD(invoice_state), FIELD(suframa_registration),
    FIELD(tax_office_registration), FIELD(operation_nature), FIELD(operation_nature_text), FIELD(operation_type),
    FIELD(operation_type_text), FIELD(fiscal_document_type), FIELD(invoice_series), FIELD(freight_terms),
    FIELD(freight_terms_text), FIELD(payment_terms), FIELD(payment_terms_text), FIELD(transport_mode),
    FIELD(transport_mode_text), FIELD(carrier_code), FIELD(carrier_short_name), FIELD(redispatch_carrier_code),
    FIELD(redispatch_carrier_short_name), FIELD(vehicle_plate), FIELD(vehicle_state), FIELD(transport_remark),
    FIELD(delivery_address_code), FIELD(delivery_address_text), FIELD(billing_address_code),
    FIELD(billing_address_text), FIELD(invoice_flag), FIELD(invoice_flag_text), FIELD(representative_code),
    FIELD(representative_short_name), FIELD(customer_type_list_count), FIELD(customer_type_list),
    FIELD(freight_terms_list_count), FIELD(freight_terms_list), FIELD(transport_mode_list_count),
    FIELD(transport_mode_list),
    FIELD(totals.suframa_percent), FIELD(totals.irrf_percent), FIELD(totals.subst_base), FIELD(totals.ipi_base),
    FIELD(totals.icms_base), FIELD(totals.iss_base), FIELD(totals.suframa_base), FIELD(totals.pis_base),
    FIELD(totals.cofins_base), FIELD(totals.dspfin_base), FIELD(totals.ipi_value), FIELD(totals.icms_value),
    FIELD(totals.subst_value), FIELD(totals.iss_value), FIELD(totals.discount_total), FIELD(totals.suframa_value),
    FIELD(totals.freight_total), FIELD(totals.insurance_total), FIELD(totals.import_tax_total),
    FIELD(totals.pis_value), FIELD(totals.cofins_value), FIELD(totals.dspfin_value),
    FIELD(totals.other_charges_total), FIELD(totals.services_total), FIELD(totals.products_total),
    FIELD(totals.other_lines_total), FIELD(totals.lines_total), FIELD(totals.invoice_total), FIELD(totals.grid),
}};
#undef FIELD

}  // namespace
}  // namespace slsp0005_fields_local
}  // namespace erp::sls
