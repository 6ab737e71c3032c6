// MTLP0010, the receiving screen of imported invoices: the keys the
// invoice references, each resolved to the company's own invoice or to a
// receiving note.
#include "pgms/MTL/MTLP0010_screen.hpp"
#include "pgms/common/invoice_header_call.hpp"
#include "pgms/common/receiving_note_calls.hpp"

#include "messages/0300.hpp"
#include "messages/2000.hpp"
#include "messages/2100.hpp"

namespace erp::mtl::mtlp0010_local {

namespace mtlp0010_references_detail {
namespace {

// The fields a row of the referenced keys shares with the edit area, each
// handed to `move` as (row field, edit field): all of the row's but its
// status and mark.
template <class Row, class Edit, class Move>
void shared_reference_fields(Row& r, Edit& e, Move&& move) {
    move(r.access_key, e.access_key);
    move(r.kind, e.kind);
    move(r.number, e.note_number);
    move(r.detail_1, e.number);
    move(r.detail_2, e.invoice_type);
    move(r.detail_3, e.series);
    move(r.detail_4, e.supplier_type);
    move(r.detail_5, e.supplier_code);
}

}  // namespace
}  // namespace mtlp0010_references_detail

// ---------------------------------------------------------------- references
std::size_t MTLP0010::references_in_table() {
    return std::min<std::size_t>(row_number(b_.reference_count.view(), kReferencedKeys), kReferencedKeys);
}

// VERIFICA-REF, before the save: no reference marked with errors, and
// every note or invoice a reference names is registered; the first that
// is not becomes the current reference, named in the message.
void MTLP0010::reference_with_errors() {
    if (!ok()) return;
    for (std::size_t i = 0; i < references_in_table(); ++i) {
        if (has_errors(b_.references[i])) {
            name_row("REFERÊNCIA", i + 1, messages::kReferencedInvoiceHasErrors);
            return reference_refused(i + 1);
        }
    }
    for (std::size_t i = 0; i < references_in_table(); ++i) {
        const ReferencedKeyRow& r = b_.references[i];
        if (!row_in_use(r)) continue;
        referenced_note_registered(r.kind, r.number);
        if (!ok()) return reference_refused(i + 1);
    }
}

// A reference the save refuses: it becomes the current one and is shown
// in the edit area, and the refusal is the save's, about the kind while it
// is blank, else the note number; the screen opens the references window
// on it with the cursor there.
void MTLP0010::reference_refused(std::size_t row) {
    put_row(b_.reference.current, row);
    reference_to_edit();
    const ReferenceEdit& e = b_.reference;
    refusal_about(blank(e.kind.view()) ? e.kind.view() : e.note_number.view());
    refusal_of_save();
}

// "NRM-REF": the note number typed for the reference names a note the
// register holds.
void MTLP0010::reference_note_check() {
    if (ok()) referenced_note_registered(b_.reference.kind, b_.reference.note_number);
}

// The note a reference names: of kind "N" (or none yet) a receiving note
// (CHK00066 "A"), of another kind the company's own invoice of that type
// (CHK00155 "4"). A number of zero names nothing yet (AVISO-REF warns of
// it). Not registered: "NRM 0000000123 NÃO CADASTRADA".
void MTLP0010::referenced_note_registered(const Text<1>& kind, const Num<10>& number) {
    if (zero(number.view())) return;
    Num<10> note = number;
    const bool receiving = blank(kind.view()) || kind.view() == "N";
    if (receiving) {
        Text<1> fn("A");
        pgms::NoteHeaderFields fields;
        pgms::call_note_header(fields.call(fn, note, result(), routine_tail()));
        name_missing("NRM", number.view(), true, messages::kNoteNotFound);
        return;
    }
    Text<1> four("4");
    pgms::InvoiceHeaderFields fields;
    fields.type = kind;
    fields.number = note;
    pgms::call_invoice_header(fields.call(four, result(), routine_tail()));
    name_missing("NOTA FISCAL " + latin1_to_utf8(kind.view()), number.view(), true, messages::kInvoiceNotFound);
}

// DESEDITA-REF and TELA-REF: the current row into the edit area.
void MTLP0010::reference_to_edit() {
    const ReferencedKeyRow* r = current_reference();
    if (r) mtlp0010_references_detail::shared_reference_fields(*r, b_.reference, [](const auto& row, auto& edit) {
        edit = row;
    });
}

// EDITA-REF: the edit area back into the row, its kind and note kept
// there for the save.
void MTLP0010::edit_to_reference() {
    ReferencedKeyRow* r = current_reference();
    if (!r) return;
    kept_for_save(b_.reference.kind.bytes(), r->kind.bytes());
    kept_for_save(b_.reference.note_number.bytes(), r->number.bytes());
    mtlp0010_references_detail::shared_reference_fields(*r, b_.reference, [](auto& row, const auto& edit) {
        row = edit;
    });
}

// ALTERA-REF: the kind and note number of the edit area into the
// reference it shows, whichever row the list's cursor has moved to since,
// and its error status goes; kept there for the save.
void MTLP0010::reference_corrected() {
    back_to_shown_reference();
    ReferencedKeyRow* r = current_reference();
    if (!r) return;
    kept_for_save(b_.reference.kind.bytes(), r->kind.bytes());
    kept_for_save(b_.reference.note_number.bytes(), r->number.bytes());
    kept_for_save({}, r->status.bytes());
    r->kind = b_.reference.kind;
    r->number = b_.reference.note_number;
    r->status.clear();
}

// The reference the edit area shows, found by its access key (the current
// one first, should two rows carry the same key); 0 while the edit area
// shows none.
std::size_t MTLP0010::shown_reference() {
    const std::string_view key = b_.reference.access_key.view();
    if (blank(key)) return 0;
    const std::size_t current = row_number(b_.reference.current.view(), kReferencedKeys);
    if (current && b_.references[current - 1].access_key.view() == key) return current;
    for (std::size_t i = 0; i < references_in_table(); ++i)
        if (row_in_use(b_.references[i]) && b_.references[i].access_key.view() == key) return i + 1;
    return 0;
}

void MTLP0010::back_to_shown_reference() {
    if (const std::size_t shown = shown_reference()) put_row(b_.reference.current, shown);
}

// GUARDA-REF, first of "Resolver": a kind or note number typed in the edit
// area and not yet taken goes into the reference it was typed on before
// the chosen reference is shown and resolved, checked as leaving the note
// number checks it (NRM-REF, then ALTERA-REF): what was typed is never
// replaced by the row as stored. Typed over another reference than the one
// the list's cursor has moved to, it is asked about first: given up, the
// chosen reference is resolved as stored; kept, the one it was typed on is
// the one resolved. A refused note number stays as typed, with the cursor
// on it.
void MTLP0010::keep_typed_reference() {
    if (!ok()) return;
    ReferenceEdit& e = b_.reference;
    const std::size_t current = row_number(e.current.view(), kReferencedKeys);
    std::size_t shown = shown_reference();
    // An edit area that shows no reference holds typing only when
    // something was typed into it: it is for the chosen one.
    if (!shown && (blank(e.kind.view()) && zero(e.note_number.view()))) return;
    if (!shown) shown = current;
    if (!shown) return;
    const ReferencedKeyRow& r = b_.references[shown - 1];
    if (e.kind.view() == r.kind.view() && e.note_number.view() == r.number.view()) return;
    if (shown != current) {
        if (typing_given_up({e.kind.bytes(), e.note_number.bytes()})) return;
        put_row(e.current, shown);
    }
    referenced_note_registered(e.kind, e.note_number);
    if (!ok()) {
        refusal_about(e.note_number.view());
        return refusal_of_save();
    }
    reference_corrected();
}

// AVISO-REF, with the references warning on: the first reference in use
// that names no note is refused, and becomes the current one.
void MTLP0010::references_unresolved() {
    if (!ok() || !switched_on(b_.reference_warning)) return;
    for (std::size_t i = 0; i < references_in_table(); ++i) {
        const ReferencedKeyRow& r = b_.references[i];
        if (row_in_use(r) && (blank(r.kind.view()) || zero(r.number.view()))) {
            name_row("REFERÊNCIA", i + 1, messages::kNotAllReferencesResolved);
            return reference_refused(i + 1);
        }
    }
}

// CRITICA-REF: the edited key resolved to the company's own invoice (a
// return) or to a receiving note (a complementary or adjustment
// invoice); an unresolved key is left for AVISO-REF.
void MTLP0010::reference_check() {
    ReferenceEdit& e = b_.reference;
    if (!ok() || !issued_by_supplier() || !zero(e.note_number.view())) return;
    const char purpose = b_.finnfe.view()[0];
    if (purpose == '4') {
        Text<1> eight("8");
        pgms::InvoiceHeaderFields fields;
        pgms::InvoiceHeaderCall c = fields.call(eight, result(), routine_tail());
        c.type = e.kind;
        c.number = e.note_number;
        c.party_type = e.supplier_type;
        c.party = e.supplier_code;
        c.operation_type = e.invoice_type;
        c.series = e.series;
        c.access_key = e.access_key;
        c.receiving_note = b_.note_number;
        pgms::call_invoice_header(c);
        if (ok()) {
            e.number.set(e.note_number.view());
        } else {
            set_result(0);
            e.note_number.clear();
            e.kind.clear();
        }
    } else if (purpose == '2' || purpose == '3') {
        Text<44> key = e.access_key;
        note_headers('0', e.note_number, e.supplier_type, e.supplier_code, e.invoice_type, e.series, e.number,
                     b_.nature, key);
        e.access_key = key;
        if (ok()) {
            e.kind.set("N");
        } else {
            set_result(0);
            e.note_number.clear();
            e.kind.clear();
        }
    }
}

}  // namespace erp::mtl::mtlp0010_local
