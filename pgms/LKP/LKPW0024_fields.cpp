// LKPW0024 import declarations of an invoice line: the field map of its
// data block, for the screen description screens/LKP/LKPW0024.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0024.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0024_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ImportDeclarationsWindow, m)
const screen::FieldMapRegistrar fields{kImportDeclarationsScreenset, {
    {"RESULT", offsetof(ImportDeclarationsWindow, head.result), 5}, FIELD(call_mode), FIELD(position),
    FIELD(group_size), FIELD(loaded), FIELD(current_row), FIELD(invoice.type), FIELD(invoice.number),
    FIELD(invoice.customer_type), FIELD(invoice.customer), FIELD(invoice.screen_fields), FIELD(invoice.cgc),
    FIELD(invoice.cpf), FIELD(invoice.cgc_cpf), FIELD(invoice.short_name), FIELD(invoice.issue_date),
    FIELD(invoice.status), FIELD(invoice.status_text), FIELD(invoice.nfe_status), FIELD(invoice.nfe_text),
    FIELD(invoice.line), FIELD(invoice.item), FIELD(invoice.revision), FIELD(invoice.item_description),
    FIELD(invoice.origin), FIELD(invoice.document_status), FIELD(invoice.unit), FIELD(tax_base), FIELD(customs),
    FIELD(import_tax), FIELD(iof), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0024_fields_local
}  // namespace erp::lkp
