// LKPW0009 sales order: the field map of its data block, for the screen
// description screens/LKP/LKPW0009.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0009.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0009_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(SalesOrderWindow, m)
const screen::FieldMapRegistrar fields{kSalesOrderScreenset, {
    {"RESULT", offsetof(SalesOrderWindow, head.result), 5}, FIELD(call_mode), FIELD(order), FIELD(customer_type),
    FIELD(customer_code), FIELD(customer_cgc), FIELD(customer_cpf), FIELD(tax_id_kind), FIELD(customer_short_name),
    FIELD(customer_name), FIELD(destination), FIELD(destination_name), FIELD(price_table), FIELD(price_table_name),
    FIELD(payment_term), FIELD(payment_term_name), FIELD(assembly), FIELD(assembly_name), FIELD(delivery),
    FIELD(delivery_name), FIELD(transport), FIELD(transport_name), FIELD(afm), FIELD(item_count), FIELD(fine),
    FIELD(market), FIELD(order_type), FIELD(channel), FIELD(channel_name), FIELD(order_class), FIELD(class_name),
    FIELD(marketing), FIELD(marketing_name), FIELD(registration_date), FIELD(carrier_type), FIELD(carrier_code),
    FIELD(carrier_name), FIELD(redispatch_code), FIELD(redispatch_name), FIELD(representative_type),
    FIELD(representative_code), FIELD(representative_name), FIELD(discount), FIELD(base_value), FIELD(issue_date),
    FIELD(issued_by), FIELD(totals), FIELD(currency)
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0009_fields_local
}  // namespace erp::lkp
