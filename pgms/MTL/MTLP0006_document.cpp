// MTLP0006, the receiving-note screen: the supplier's document: its
// number, type, series, nature of operation and freight terms, and the
// checks that the same document or access key stands on no other note.
#include "messages/0200.hpp"
#include "messages/2000.hpp"
#include "pgms/MTL/MTLP0006_screen.hpp"
#include "pgms/MTL/other_documents_call.hpp"
#include "pgms/common/receiving_note_calls.hpp"

namespace erp::mtl::mtlp0006_local {

// CHK00066 with a function code: the note's header fields and the key.
void MTLP0006::note_header_check(char function) {
    f().routine_function_code.data()[0] = function;
    // The supplier's data the routine answers: this screen reads none.
    Text<20> name;
    Text<2> state;
    Text<30> city;
    Num<15> cnpj;
    Num<11> cpf;
    Text<1> kind;
    Text<15> registration;
    Text<2> sintegra;
    Num<3> nfe_series;
    pgms::call_note_header({
        .function = f().routine_function_code,
        .note = n().nrm_number,
        .supplier_type = n().supplier_type,
        .supplier = n().supplier_code,
        .invoice_type = n().supplier_invoice_type,
        .series = n().supplier_invoice_series,
        .invoice_number = n().supplier_invoice_number,
        .nature = n().operation_nature,
        .arrival_date = n().nrm_arrival_date,
        .issue_date = n().nrm_issue_date,
        .access_key = key_work_,
        .document_code = n().invoice_type_document,
        .irrf = n().nrm_value_irrf,
        .inss = n().nrm_value_inss,
        .csll = n().nrm_value_csll,
        .iss = n().nrm_value_issrf,
        .pis = n().nrm_value_pisrf,
        .cofins = n().nrm_value_cofrf,
        .expense_1 = n().nrm_value_desp1,
        .expense_2 = n().nrm_value_desp2,
        .expense_3 = n().nrm_value_desp3,
        .freight = n().nrm_value_freight,
        .insurance = n().nrm_value_insurance,
        .short_name = name,
        .state = state,
        .city = city,
        .cnpj = cnpj,
        .cpf = cpf,
        .person_type = kind,
        .state_registration = registration,
        .sintegra_model = sintegra,
        .nfe_series = nfe_series,
        .result = result(),
        .tail = routine_tail(),
    });
}

// CHK00123 with a function code.
void MTLP0006::other_documents(char function) {
    f().routine_function_code.data()[0] = function;
    OtherDocumentsWork w;
    auto& work = w.work_8;
    call_other_documents({
        .function = f().routine_function_code,
        .supplier_type = n().supplier_type,
        .supplier = n().supplier_code,
        .invoice_type = n().supplier_invoice_type,
        .series = n().supplier_invoice_series,
        .invoice_number = n().supplier_invoice_number,
        .note = n().nrm_number,
        .work_8 = {work[0], work[1], work[2], work[3], work[4], work[5], work[6], work[7], work[8], work[9],
                   work[10]},
        .access_key = key_work_,
        .amounts_20 = {w.amounts_20[0], w.amounts_20[1], w.amounts_20[2], w.amounts_20[3]},
        .flags_24 = {w.flags_24[0], w.flags_24[1], w.flags_24[2], w.flags_24[3], w.flags_24[4]},
        .result = result(),
        .tail = routine_tail(),
    });
}

// CHK00091 with a function code and a partner, for the document checks.
void MTLP0006::freight_document_check(char function, Text<1>& partner_type, Num<5>& partner) {
    Text<1> fn(std::string_view(&function, 1));
    Text<11> work;
    Num<8> date;
    Text<4> code;
    Text<1> c1;
    Text<2> c2, c3, c4;
    routine(kFreight, fn, n().nrm_number, work, partner_type, partner, n().supplier_invoice_type,
            n().supplier_invoice_series, n().supplier_invoice_number, date, code, c1, c2, c3, c4, key_work_,
            area_->user_id, result());
}

// "REPETE-NF": the same supplier document on another note.
void MTLP0006::repeated_document() {
    if (ok()) note_header_check('1');
    if (ok()) freight_document_check('7', n().supplier_type, n().supplier_code);
    if (ok()) other_documents('5');
}

// "REPETE-NFE": the same access key on another note.
void MTLP0006::repeated_key() {
    if (!key_event()) return;
    recompute_digit();
    key_work_ = f().access_key;
    note_header_check('2');
    if (ok() && n().freight_bill_model())
        freight_document_check('6', f().carrier_type, f().carrier_code);
    if (ok()) other_documents('2');
}

// "NUMERO-NOTA": the supplier's invoice number.
void MTLP0006::document_number() {
    if (!ok()) return;
    if (n().supplier_invoice_number.trimmed().empty()) return set_result(messages::kInvoiceNumberRequired);
    repeated_document();
    key_number_changed();
}

// "COND-ENTREGA": the freight terms, refused for a note with a freight
// bill when their class is 0, 3, 4 or 9.
void MTLP0006::freight_terms() {
    if (!ok()) return;
    Num<1> cls;
    call(kFreightList, f().freight_list_op, n().freight_terms, f().freight_text, cls, f().freight_count,
         f().freight_list, result(), area_->database_type, env_, conn_);
    f().freight_class.set(cls.view());
    if (ok() && n().with_freight_bill() && std::string_view("0349").find(cls.view()[0]) != std::string_view::npos)
        set_result(messages::kNoteHasFreightBadTerms);
}

// "TIPO-NOTA-NRM": the note type, its checks against a referenced
// invoice, and the key's model, state and tax id.
void MTLP0006::note_type() {
    if (!ok()) return;
    Text<1> one("1");
    Text<80> description;
    Text<3> code;
    routine(kNoteType, one, n().supplier_invoice_type, description, n().invoice_type_name,
            n().invoice_type_document, n().invoice_type_payables, code, f().invoice_type_kind,
            n().invoice_type_issuer, n().invoice_type_sintegra, result());
    if (!ok()) n().invoice_type_name.clear();  // no name beside a type that is not there
    if (ok() && is_loaded() && f().references_invoice()) {
        if (f().return_type())
            set_result(messages::kInvalidForReturnNote);
        else if (n().own_issue())
            set_result(messages::kInvalidForOwnIssueNote);
    }
    if (!key_event()) return;
    field_part(kKeyModel, n().invoice_type_sintegra.view());
    if (n().own_issue()) {
        field_part(kKeyState, company_state_code_.view());
        field_part(kKeyTaxId, cnpj_digits(f().company_tax_id));
    } else {
        field_part(kKeyState, n().supplier_state_ibge.view());
        field_part(kKeyTaxId, supplier_tax_id());
    }
    recompute_digit();
}

// "SERIE-NOTA": the series, and the key's series.
void MTLP0006::series() {
    if (!ok()) return;
    Text<80> description;
    Text<3> code;
    Text<1> flag;
    call(kSeries, n().supplier_invoice_series, description, n().invoice_series_name, code,
         n().invoice_series_nfe, flag, result(), area_->database_type, env_, conn_);
    if (!ok()) n().invoice_series_name.clear();  // no name beside a series that is not there
    key_series_changed();
}

// "NATUREZA-OPER": the nature of operation.
void MTLP0006::nature() {
    if (!ok()) return;
    Text<55> description;
    Text<1> flag;
    call(kNature, n().operation_nature, description, flag, result(), area_->database_type, env_, conn_);
}

}  // namespace erp::mtl::mtlp0006_local
