// TLSP0002 receiving-interface manager: the field map of its data block, for
// the screen description screens/TLS/TLSP0002.scr.
#include <cstddef>

#include "pgms/TLS/TLSP0002.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::tls {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ManagerScreen, m)
const screen::FieldMapRegistrar fields{kManagerScreenset, {
    FIELD(result), FIELD(list_code), FIELD(option_code_1), FIELD(option_code_2), FIELD(indicators),
    FIELD(main_caption), FIELD(configuration_caption), FIELD(clean_up_caption), FIELD(import_interval),
    FIELD(invoice_company), FIELD(invoice_unit), FIELD(header_in_use), FIELD(header_end), FIELD(line_end),
    FIELD(lot_end), FIELD(instalment_end), FIELD(import_folder), FIELD(importer_id), FIELD(limit_date),
    FIELD(row_status), FIELD(invoice_date_dmy), FIELD(invoice_time), FIELD(log_line), FIELD(log_type),
    FIELD(import_user), FIELD(supplier_id_kind), FIELD(supplier_partner_type), FIELD(supplier_code),
    FIELD(supplier_doc_type), FIELD(supplier_cnpj), FIELD(supplier_cpf), FIELD(invoice_type),
    FIELD(invoice_series), FIELD(invoice_number), FIELD(header_valid), FIELD(line_valid), FIELD(lot_valid),
    FIELD(instalment_valid), FIELD(instalments_seen), FIELD(log_message_kind), FIELD(log_message_text),
    FIELD(connection_code), FIELD(checked_count), FIELD(database_type), FIELD(check_date), FIELD(list_count), FIELD(list),
    FIELD(error_count), FIELD(error_row), FIELD(errors_not_listed), FIELD(error_list),
}};
#undef FIELD

}  // namespace
}  // namespace erp::tls
