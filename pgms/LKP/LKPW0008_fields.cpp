// LKPW0008 and LKPW0030 receiving-note observations: the field map of their
// data block, for the screen descriptions screens/LKP/LKPW0008.scr and
// screens/LKP/LKPW0030.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0008.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(NoteObservationsWindow, m)
std::vector<screen::FieldDef> fields() {
    return {{"RESULT", offsetof(NoteObservationsWindow, head.result), 5},
            FIELD(call_mode), FIELD(note_number), FIELD(supplier_type), FIELD(supplier_code), FIELD(invoice_kind),
            FIELD(invoice_series), FIELD(invoice_number), FIELD(supplier_cgc), FIELD(supplier_cpf),
            FIELD(tax_id_kind), FIELD(supplier_name), FIELD(rows)};
}
#undef FIELD
const screen::FieldMapRegistrar observations{kNoteObservationsScreenset, fields()};
const screen::FieldMapRegistrar information{kNoteInformationScreenset, fields()};

}  // namespace
}  // namespace erp::lkp
