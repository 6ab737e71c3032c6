// MTLP0006, the receiving-note screen: the ties of a note to invoices (the
// entry invoice generated from it, an invoice that references it) and the
// checks a deletion of the note passes.
#include "messages/0200.hpp"
#include "messages/0400.hpp"
#include "messages/1800.hpp"
#include "messages/2000.hpp"
#include "pgms/MTL/MTLP0006_screen.hpp"

namespace erp::mtl::mtlp0006_local {

// ---------------------------------------------------------------- ties to invoices

// CHK00155 for the note: function "6" fills the generated invoice's
// type and number, "7" the referencing invoice's and its two status
// characters.
void MTLP0006::invoice_of_note(char function, Text<1>& type, Num<10>& number, Text<1>& status1, Text<1>& status2) {
    f().routine_function_code.data()[0] = function;
    Text<15> state_registration;
    Text<1> work;
    Text<3> operation;
    Num<8> date;
    Text<10> location;
    Num<10> control;
    Text<12> seal;
    Num<10, 2> total;
    Text<2> model;
    routine(kInvoiceHeaders, f().routine_function_code, type, number, n().supplier_type, n().supplier_code,
            n().supplier_cnpj, n().supplier_cpf, n().supplier_cnpj_cpf, state_registration,
            n().supplier_short_name, status1, status2, work, operation, n().supplier_invoice_series,
            f().company_state, n().nfe_access_key, date, location, control, seal, total, model,
            n().invoice_series_nfe, n().nrm_number, result());
}

// "NF-ENTRADA": a note generated from an entry invoice.
void MTLP0006::entry_invoice() {
    if (is_new() || !ok()) return;
    Text<1> s1, s2;
    invoice_of_note('6', f().generated_type, f().generated_number, s1, s2);
    if (ok()) {
        set_result(messages::kNoteFromEntryInvoice);
    } else {
        f().generated_type.clear();
        f().generated_number.clear();
        set_result(0);
    }
}

// "NOTA-REF": an invoice referencing the note.
void MTLP0006::referencing_invoice() {
    if (is_new() || !ok()) return;
    Text<1> s1, s2;
    invoice_of_note('7', f().referenced_type, f().referenced_number, s1, s2);
    if (ok()) {
        f().referenced_status.set(std::string(s1.view()) + std::string(s2.view()));
        set_result(messages::kNoteReferencedToInvoice);
    } else {
        f().referenced_type.clear();
        f().referenced_number.clear();
        f().referenced_status.clear();
        set_result(0);
    }
}

// CHK00067 with a function code and the note and current line.
void MTLP0006::note_lines_check(char function) {
    f().routine_function_code.data()[0] = function;
    CurrentLine& l = f().line;
    Text<11> w11;
    Text<1> w1;
    Text<10> w10;
    std::array<ArgView, 40> a = {
        arg(f().routine_function_code), arg(n().nrm_number), arg(n().supplier_type), arg(n().supplier_code),
        arg(n().supplier_cnpj), arg(n().supplier_cpf), arg(n().supplier_cnpj_cpf), arg(n().nrm_arrival_date),
        arg(n().nrm_issue_date), arg(n().invoice_type_document), arg(n().line_number), arg(l.line_kind),
        arg(n().po_type), arg(n().po_number), arg(n().po_line), arg(n().po_instalment), arg(l.item_code),
        arg(l.item_description), arg(l.item_service_flag), arg(l.item_unit), arg(l.received_qty),
        arg(l.confirmed_qty), arg(l.confirmation_date), arg(n().line_rate_ipi), arg(n().line_rate_icm),
        arg(f().fiscal_code), arg(l.ipi_situation), arg(l.pis_situation), arg(l.cofins_situation),
        arg(n().line_application), arg(w11), arg(w1), arg(w10), arg(area_->user_id), arg(result()),
        arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_};
    Registry::instance().call(kNoteLines, Args(a.data(), a.size()));
}

// "CONF-NRM": a note with a confirmed line may not be deleted.
void MTLP0006::confirmed_lines() {
    if (is_new() || !ok()) return;
    note_lines_check('1');
    if (!ok()) {
        f().delete_blocked.data()[0] = 'S';
        set_result(messages::kNoteHasConfirmedLinesCannotDelete);
    }
}

// CHK00083 on the goods of other parties, for an invoice line.
void MTLP0006::other_party_goods(char function, Num<2>& invoice_line) {
    Text<1> fn(std::string_view(&function, 1)), op("E");
    Text<55> description;
    Text<4> unit;
    Text<1> item_field;
    Num<8, 3> q1, q2;
    Num<8> d1, d2, d3;
    Num<10, 2> a1, a2;
    Text<10> t10;
    Num<2> n2;
    SNum<8, 3> signed_qty;
    SNum<10, 2> signed_amount;
    routine(kOtherPartyGoods, fn, op, n().supplier_type, n().supplier_code, n().supplier_invoice_number,
            invoice_line, f().line.item_code, description, unit, item_field, q1, q2, d1, d2, d3, a1, a2, t10, n2,
            n().nrm_number, n().line_number, signed_qty, signed_amount, result());
}

// "DEV-TERC": goods of other parties returned on the note.
void MTLP0006::third_party_goods() {
    if (is_new() || !ok()) return;
    Num<2> none;
    other_party_goods('8', none);
}

// "EXCLUSAO": the last checks before a delete.
void MTLP0006::deletion() {
    if (!ok() || !delete_asked()) return;
    if (n().with_freight_bill()) set_result(messages::kNoteHasLinesOrFreight);
    const std::string_view status = f().referenced_status.view();
    if (ok() && f().references_invoice() &&
        !(status[0] == ' ' && (status[1] == ' ' || status[1] == 'A')))
        set_result(messages::kNoteReferencedToAuthorisedInvoice);
    if (ok() && !n().without_line_rows()) {
        wait_indicator(true);
        for (std::size_t row = 1; row <= kLineRows && ok(); ++row) {
            LineEntry& e = n().line(row);
            if (!e.note_line() || !e.references_invoice_line()) continue;
            n().line_number = e.row_line_number;
            other_party_goods('9', e.row_nf_ab_line);
        }
        wait_indicator(false);
    }
    if (ok() && !n().without_line_rows()) {
        wait_indicator(true);
        for (std::size_t row = 1; row <= kLineRows && ok(); ++row) {
            LineEntry& e = n().line(row);
            if (!e.note_line()) continue;
            n().line_number = e.row_line_number;
            f().line.inspection_number.clear();
            inspection_read('6');
            set_result(0);
            if (f().line.inspected()) inspection_lock();
        }
        wait_indicator(false);
    }
    if (!ok()) release_tables({"CGQARCRC"});
}

}  // namespace erp::mtl::mtlp0006_local
