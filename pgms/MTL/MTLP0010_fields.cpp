// MTLP0010 receiving screen of imported invoices: the field map of its data
// block, for the screen description screens/MTL/MTLP0010.scr.
#include <cstddef>

#include "pgms/MTL/MTLP0010.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::mtl {
namespace mtlp0010_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Mtlp0010Block, m)
#define NAMED(name, m) \
    screen::FieldDef { name, offsetof(Mtlp0010Block, m), sizeof(static_cast<Mtlp0010Block*>(nullptr)->m) }
const screen::FieldMapRegistrar fields{kMtlp0010Spec.screenset, {
    FIELD(result), FIELD(list_code), FIELD(second_code), FIELD(line_end), FIELD(instalment_end),
    FIELD(work_date), FIELD(search_kind), FIELD(cnpj_listing), FIELD(number_trimming), FIELD(reference_warning),
    FIELD(item_lookup), FIELD(order_matching),
    // The supplier.
    FIELD(supplier_type), FIELD(supplier_code), FIELD(supplier_cnpj), FIELD(supplier_cpf), FIELD(short_name),
    FIELD(state_registration), FIELD(supplier_state), FIELD(chosen_text), FIELD(chosen_row),
    // The invoice list and the chosen invoice's header.
    FIELD(current_invoice), FIELD(invoice_count), FIELD(invoices), FIELD(interface_date), FIELD(interface_time),
    FIELD(interface_status), FIELD(imported_by), FIELD(note_number), FIELD(issuer_state), FIELD(model),
    FIELD(invoice_type), FIELD(series), FIELD(invoice_number), FIELD(note_date), FIELD(issue_date),
    FIELD(entry_date), FIELD(nature), FIELD(delivery_condition), FIELD(access_key), FIELD(protocol),
    NAMED("WITHHELD-0-BASE", withheld[0].base), NAMED("WITHHELD-0-RATE", withheld[0].rate),
    NAMED("WITHHELD-0-VALUE", withheld[0].value),
    NAMED("WITHHELD-1-BASE", withheld[1].base), NAMED("WITHHELD-1-RATE", withheld[1].rate),
    NAMED("WITHHELD-1-VALUE", withheld[1].value),
    NAMED("WITHHELD-2-BASE", withheld[2].base), NAMED("WITHHELD-2-RATE", withheld[2].rate),
    NAMED("WITHHELD-2-VALUE", withheld[2].value),
    NAMED("WITHHELD-3-BASE", withheld[3].base), NAMED("WITHHELD-3-RATE", withheld[3].rate),
    NAMED("WITHHELD-3-VALUE", withheld[3].value),
    NAMED("WITHHELD-4-BASE", withheld[4].base), NAMED("WITHHELD-4-RATE", withheld[4].rate),
    NAMED("WITHHELD-4-VALUE", withheld[4].value),
    NAMED("WITHHELD-5-BASE", withheld[5].base), NAMED("WITHHELD-5-RATE", withheld[5].rate),
    NAMED("WITHHELD-5-VALUE", withheld[5].value),
    NAMED("EXPENSES-1", expenses[0]), NAMED("EXPENSES-2", expenses[1]), NAMED("EXPENSES-3", expenses[2]),
    FIELD(freight), FIELD(insurance),
    FIELD(invoice_total), FIELD(goods_total), FIELD(tpnf), FIELD(finnfe), FIELD(modfrete), FIELD(attachment),
    // References.
    FIELD(reference.access_key), FIELD(reference.kind), FIELD(reference.note_number), FIELD(reference.current),
    FIELD(reference_count), FIELD(references),
    // Lines and the line being edited.
    FIELD(line.line), FIELD(line.kind), FIELD(line.order_type), FIELD(line.order_number), FIELD(line.order_line),
    FIELD(line.order_instalment), FIELD(line.item), FIELD(line.supplier_item), FIELD(line.supplier_unit),
    FIELD(line.quantity), FIELD(line.unit_value), FIELD(line.item_value), FIELD(line.cfop), FIELD(line.ncm),
    FIELD(line.application), FIELD(current_line), FIELD(line_count), FIELD(lines),
    // Instalments and the one being edited.
    FIELD(billing.due_date), FIELD(billing.document), FIELD(billing.value), FIELD(billing.total),
    FIELD(current_instalment), FIELD(instalment_count), FIELD(instalments),
}};
#undef FIELD
#undef NAMED

}  // namespace
}  // namespace mtlp0010_fields_local
}  // namespace erp::mtl
