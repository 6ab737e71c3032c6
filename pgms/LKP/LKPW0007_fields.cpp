// LKPW0007 receiving-note consult menu: the field map of its data block,
// for the screen description screens/LKP/LKPW0007.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0007.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0007_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(NoteConsultMenu, m)
const screen::FieldMapRegistrar fields{kNoteMenuScreenset, {
    {"RESULT", offsetof(NoteConsultMenu, head.result), 5},
    FIELD(choice.list_operation), FIELD(choice.call_mode), FIELD(choice.consult_text),
    FIELD(choice.consult_program), FIELD(choice.consult_priority),
    FIELD(note_number), FIELD(partner_type), FIELD(partner_code), FIELD(invoice_kind), FIELD(invoice_series),
    FIELD(invoice_number), FIELD(cnpj), FIELD(cpf), FIELD(tax_id_kind), FIELD(short_name), FIELD(partner_name),
    FIELD(consults.count), FIELD(consults.entries),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0007_fields_local
}  // namespace erp::lkp
