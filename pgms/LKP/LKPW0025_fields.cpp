// LKPW0025 additions of an import declaration: the field map of its data
// block, for the screen description screens/LKP/LKPW0025.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0025.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0025_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ImportAdditionsWindow, m)
const screen::FieldMapRegistrar fields{kImportAdditionsScreenset, {
    {"RESULT", offsetof(ImportAdditionsWindow, head.result), 5}, FIELD(call_mode), FIELD(position),
    FIELD(group_size), FIELD(loaded), FIELD(current_row), FIELD(invoice.type), FIELD(invoice.number),
    FIELD(invoice.customer_type), FIELD(invoice.customer), FIELD(invoice.screen_fields), FIELD(invoice.cgc),
    FIELD(invoice.cpf), FIELD(invoice.cgc_cpf), FIELD(invoice.short_name), FIELD(invoice.issue_date),
    FIELD(invoice.status), FIELD(invoice.status_text), FIELD(invoice.nfe_status), FIELD(invoice.nfe_text),
    FIELD(invoice.line), FIELD(invoice.item), FIELD(invoice.revision), FIELD(invoice.item_description),
    FIELD(invoice.origin), FIELD(invoice.document_status), FIELD(invoice.unit), FIELD(declaration), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0025_fields_local
}  // namespace erp::lkp
