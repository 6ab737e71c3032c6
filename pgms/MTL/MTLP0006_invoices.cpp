// MTLP0006, the receiving-note screen: the ties of a note to invoices (the
// entry invoice generated from it, an invoice that references it) and the
// checks a deletion of the note passes.
#include "messages/0200.hpp"
#include "messages/0400.hpp"
#include "messages/1800.hpp"
#include "messages/2000.hpp"
#include "pgms/MTL/MTLP0006_screen.hpp"
#include "pgms/common/invoice_header_call.hpp"
#include "pgms/common/other_party_goods_call.hpp"
#include "pgms/common/receiving_note_calls.hpp"

namespace erp::mtl::mtlp0006_local {

// ---------------------------------------------------------------- ties to invoices

// CHK00155 for the note: function "6" fills the generated invoice's
// type and number, "7" the referencing invoice's and its two status
// characters.
void MTLP0006::invoice_of_note(char function, Text<1>& type, Num<10>& number, Text<1>& status1, Text<1>& status2) {
    f().routine_function_code.data()[0] = function;
    pgms::InvoiceHeaderFields fields;
    pgms::InvoiceHeaderCall c = fields.call(f().routine_function_code, result(), routine_tail());
    c.type = type;
    c.number = number;
    c.party_type = n().supplier_type;
    c.party = n().supplier_code;
    c.party_cnpj = n().supplier_cnpj;
    c.party_cpf = n().supplier_cpf;
    c.party_tax_id_kind = n().supplier_cnpj_cpf;
    c.party_name = n().supplier_short_name;
    c.status = status1;
    c.nfe_status = status2;
    c.series = n().supplier_invoice_series;
    c.state = f().company_state;
    c.access_key = n().nfe_access_key;
    c.nfe_series = n().invoice_series_nfe;
    c.receiving_note = n().nrm_number;
    pgms::call_invoice_header(c);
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
    Text<11> account;
    Text<1> work_32;
    Text<10> work_33;
    pgms::call_note_line({
        .function = f().routine_function_code,
        .note = n().nrm_number,
        .partner_type = n().supplier_type,
        .partner = n().supplier_code,
        .cnpj = n().supplier_cnpj,
        .cpf = n().supplier_cpf,
        .person_type = n().supplier_cnpj_cpf,
        .entry_date = n().nrm_arrival_date,
        .issue_date = n().nrm_issue_date,
        .document_code = n().invoice_type_document,
        .line_number = n().line_number,
        .line_type = l.line_kind,
        .order_type = n().po_type,
        .order_number = n().po_number,
        .order_line = n().po_line,
        .instalment = n().po_instalment,
        .item = l.item_code,
        .description = l.item_description,
        .work_19 = l.item_service_flag,
        .unit = l.item_unit,
        .quantity = l.received_qty,
        .work_quantity = l.confirmed_qty,
        .work_date = l.confirmation_date,
        .ipi_rate = n().line_rate_ipi,
        .icms_rate = n().line_rate_icm,
        .fiscal_code = f().fiscal_code,
        .ipi_situation = l.ipi_situation,
        .pis_situation = l.pis_situation,
        .cofins_situation = l.cofins_situation,
        .application = n().line_application,
        .account = account,
        .work_32 = work_32,
        .work_33 = work_33,
        .user = area_->user_id,
        .result = result(),
        .tail = routine_tail(),
    });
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
    pgms::OtherPartyGoodsFields fields;
    pgms::OtherPartyGoodsCall c = fields.call(fn, op, result());
    c.partner_type = n().supplier_type;
    c.partner = n().supplier_code;
    c.invoice_number = n().supplier_invoice_number;
    c.invoice_line = invoice_line;
    c.item = f().line.item_code;
    c.receiving_note = n().nrm_number;
    c.receiving_note_line = n().line_number;
    pgms::call_other_party_goods(c, routine_tail());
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
    if (ok() && f().references_invoice() && !f().referenced_invoice_open())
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
