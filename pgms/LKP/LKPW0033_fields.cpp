// LKPW0033 documents referenced by a receiving note: the field map of its
// data block, for the screen description screens/LKP/LKPW0033.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0033.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0033_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ReferencedDocumentsWindow, m)
const screen::FieldMapRegistrar fields{kReferencedDocumentsScreenset, {
    {"RESULT", offsetof(ReferencedDocumentsWindow, head.result), 5}, FIELD(call_mode), FIELD(position),
    FIELD(group_size), FIELD(loaded), FIELD(current_row), FIELD(note), FIELD(supplier_type), FIELD(supplier),
    FIELD(invoice_type), FIELD(invoice_series), FIELD(invoice_number), FIELD(screen_fields), FIELD(cgc), FIELD(cpf),
    FIELD(cgc_cpf), FIELD(short_name), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0033_fields_local
}  // namespace erp::lkp
