// MTLP0010, the receiving screen of imported invoices: the keys the
// invoice references, each resolved to the company's own invoice or to a
// receiving note.
#include "pgms/MTL/MTLP0010_screen.hpp"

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
// is not becomes the current reference.
void MTLP0010::reference_with_errors() {
    if (!ok()) return;
    for (std::size_t i = 0; i < references_in_table(); ++i) {
        if (has_errors(b_.references[i])) {
            put_row(b_.reference.current, i + 1);
            return set_result(messages::kReferencedInvoiceHasErrors);
        }
    }
    for (std::size_t i = 0; i < references_in_table(); ++i) {
        const ReferencedKeyRow& r = b_.references[i];
        if (!row_in_use(r)) continue;
        referenced_note_registered(r.kind, r.number);
        if (!ok()) return put_row(b_.reference.current, i + 1);
    }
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
        Text<1> fn("A"), t1a, t1b;
        Num<5> d5;
        Text<3> t3a, t3b, t3c;
        Text<10> t10;
        Text<8> t8;
        Num<8> d8a, d8b;
        Text<44> t44;
        Text<5> t5;
        Num<10, 2> amounts[11];
        Text<20> t20;
        Text<2> t2a, t2b;
        Text<30> t30;
        Num<15> d15;
        Num<11> d11;
        Text<15> t15;
        std::vector<ArgView> a = {arg(fn), arg(note), arg(t1a), arg(d5), arg(t3a), arg(t3b), arg(t10), arg(t8),
                                  arg(d8a), arg(d8b), arg(t44), arg(t5)};
        for (auto& x : amounts) a.push_back(arg(x));
        for (ArgView v : {arg(t20), arg(t2a), arg(t30), arg(d15), arg(d11), arg(t1b), arg(t15), arg(t2b),
                          arg(t3c), arg(result())})
            a.push_back(v);
        call_list(kNoteHeaders, a, true);
        name_missing("NRM", number.view(), true, messages::kNoteNotFound);
        return;
    }
    Text<1> four("4"), type = kind, t1a, t1b, t1c, t1d, t1e;
    Num<5> d5;
    Num<15> d15;
    Num<11> d11;
    Text<15> t15;
    Text<20> t20;
    Text<3> t3a, t3b, t3c;
    Text<2> t2a, t2b;
    Text<44> t44;
    Num<8> d8;
    Text<10> t10;
    Num<10> d10, nrm;
    Text<12> t12;
    Num<10, 2> amount;
    std::vector<ArgView> a = {arg(four), arg(type), arg(note), arg(t1a), arg(d5), arg(d15), arg(d11), arg(t1b),
                              arg(t15), arg(t20), arg(t1c), arg(t1d), arg(t1e), arg(t3a), arg(t3b), arg(t2a),
                              arg(t44), arg(d8), arg(t10), arg(d10), arg(t12), arg(amount), arg(t2b), arg(t3c),
                              arg(nrm), arg(result())};
    call_list(kInvoiceHeaders, a, true);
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

void MTLP0010::reference_corrected() {
    ReferencedKeyRow* r = current_reference();
    if (!r) return;
    kept_for_save(b_.reference.kind.bytes(), r->kind.bytes());
    kept_for_save(b_.reference.note_number.bytes(), r->number.bytes());
    kept_for_save({}, r->status.bytes());
    r->kind = b_.reference.kind;
    r->number = b_.reference.note_number;
    r->status.clear();
}

void MTLP0010::references_unresolved() {
    if (!ok() || !switched_on(b_.reference_warning)) return;
    for (std::size_t i = 0; i < references_in_table(); ++i) {
        const ReferencedKeyRow& r = b_.references[i];
        if (row_in_use(r) && (blank(r.kind.view()) || zero(r.number.view())))
            return set_result(messages::kNotAllReferencesResolved);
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
        Text<1> eight("8"), t1a, t1b, t1c, t1d;
        Num<15> d15;
        Num<11> d11;
        Text<15> t15;
        Text<20> t20;
        Text<2> t2a, t2b;
        Num<8> d8;
        Text<10> t10;
        Num<10> d10;
        Text<12> t12;
        Num<10, 2> amount;
        Num<3> d3;
        std::vector<ArgView> a = {arg(eight), arg(e.kind), arg(e.note_number), arg(e.supplier_type),
                                  arg(e.supplier_code), arg(d15), arg(d11), arg(t1a), arg(t15), arg(t20),
                                  arg(t1b), arg(t1c), arg(t1d), arg(e.invoice_type), arg(e.series), arg(t2a),
                                  arg(e.access_key), arg(d8), arg(t10), arg(d10), arg(t12), arg(amount),
                                  arg(t2b), arg(d3), arg(b_.note_number), arg(result())};
        call_list(kInvoiceHeaders, a, true);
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
