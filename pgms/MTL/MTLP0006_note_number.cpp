// MTLP0006, the receiving-note screen: the note's number. A number loads
// the note through the reader with its lines; zero starts a new note, its
// header cleared and its access key begun; the duplicate check of the
// supplier's document and the payables a note type asks for.
#include "messages/0800.hpp"
#include "pgms/MTL/MTLP0006_screen.hpp"
#include "pgms/MTL/received_line_check_call.hpp"
#include "pgms/common/customer_commercial_call.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "runtime/fields/date.hpp"

namespace erp::mtl::mtlp0006_local {

void MTLP0006::note_number() {
    const LoadingStep loading(*this);
    held_ = Held{};
    if (n().new_note_number()) {
        Text<1> one("1");
        Text<3> kind("NRM");
        routine(kNumberCheck, one, kind, n().nrm_number, result());
        if (ok()) b_.head.mode.set("I");
    } else {
        read("NUMERO-NRM");
        if (ok()) keep_loaded_copies();
        if (ok() && is_loaded()) {
            Text<1> four("4");
            Text<15> work;
            Num<8, 3> qty;
            Num<8> date;
            routine(kInspectionCheck, four, f().line.item_code, work, n().nrm_number, n().line_number,
                    n().supplier_type, n().supplier_code, n().supplier_invoice_number, qty, date, result());
        }
        if (ok() && is_loaded()) {
            Text<1> two("2");
            ReceivedLineCheckAnswers answers;
            call_received_line_check(answers.call(two, n().nrm_number, n().line_number, result(), routine_tail()));
        }
    }
    if (ok()) {
        wait_indicator(true);
        read("LINHAS-NRM");
        wait_indicator(false);
    }
    if (ok() && is_loaded()) loaded_supplier_country();
    if (ok()) {
        held_.kind = is_new() ? Held::Kind::New : Held::Kind::Loaded;
        held_.number = std::string(n().nrm_number.view());
    } else {
        held_.refusal = std::stoi(std::string(b_.head.result.view()));
        release_tables({"ADMANRMC", "SUPAOCCD", "CGQARCRC"});
    }
}

// The country of a loaded note's supplier, which the reader does not
// give: abroad ("EX") for the state "EX" of foreign partners, else the
// company's own country.
void MTLP0006::loaded_supplier_country() {
    LineHeaderValues& h = work_.header;
    if (n().supplier_abroad())
        h.supplier_country.set("EX");
    else
        h.supplier_country = h.company_country;
}

void MTLP0006::keep_loaded_copies() {
    f().loaded_supplier_type.set(n().supplier_type.view());
    f().loaded_supplier_code = n().supplier_code;
    f().loaded_invoice_type.set(n().supplier_invoice_type.view());
    f().loaded_payables.set(n().invoice_type_payables.view());
    f().loaded_series.set(n().supplier_invoice_series.view());
    f().loaded_invoice_number.set(n().supplier_invoice_number.view());
    Num<10, 2>* totals[] = {&n().total_base_pis,    &n().total_base_cofins,   &n().total_base_subt,
                            &n().total_base_icm,    &n().total_base_ipi,      &n().total_base_iss,
                            &n().total_value_pis,   &n().total_value_cofins,  &n().total_value_subt,
                            &n().total_value_icm,   &n().total_value_ipi,     &n().total_value_iss,
                            &n().nrm_value_invoice, &n().total_value_material};
    for (std::size_t i = 0; i < 14; ++i) f().loaded_totals[i] = *totals[i];
    put_digits(f().arrival_time, pgms::time_without_fractions(n().nrm_arrival_time.view()), DigitsCheck::as_given);
    f().key_supplier_type.set(n().supplier_type.view());
    f().key_supplier_code = n().supplier_code;
    f().key_invoice_type.set(n().supplier_invoice_type.view());
    f().key_series.set(n().supplier_invoice_series.view());
    f().key_invoice_number.set(n().supplier_invoice_number.view());
}

void MTLP0006::note_number_next() {
    f().delete_blocked.set("NN");
    f().duplicate_check = stock_parameters().second_check;
    if (is_new()) {
        ServerStamp now;
        routine(kDateTime, now);
        put_digits(n().nrm_entry_date, ymd_to_dmy(now.date.view()), DigitsCheck::as_given);
        n().nrm_number.clear();
        n().nrm_arrival_date.clear();
        n().nrm_arrival_time.clear();
        f().arrival_time.clear();
        n().nrm_issue_date.clear();
        n().supplier_code.clear();
        clear_amounts();
        n().nrm_line_count.clear();
        n().supplier_short_name.clear();
        n().supplier_invoice_number.clear();
        n().nfe_access_key.clear();
        n().nrm_freight_flag.clear();
        key_work_.set(std::string(44, '0'));
        if (electronic()) {
            key_part(kKeyModel, n().invoice_type_sintegra.view());
            key_part(kKeySeries, n().invoice_series_nfe.view());
            key_part(kKeyEmission, "1");
            if (n().own_issue()) own_company_in_key();
        }
        f().access_key = key_work_;
    } else {
        if (!n().nfe_access_key.trimmed().empty())
            key_work_ = n().nfe_access_key;
        else if (electronic())
            key_from_header();
        else
            key_work_.set(std::string(44, '0'));
        f().access_key = key_work_;
        f().freight_list_op.set("D");
        fill_header_list();
        if (ok()) {
            Text<1> two("2");
            routine_function_code_call(two);
        }
        if (ok() && f().checks_duplicates()) {
            duplicate_check();
            f().duplicate_check.set(ok() ? "S" : "N");
        }
    }
}

// CHK00064 function "2" with the supplier: its answer is not kept.
void MTLP0006::routine_function_code_call(Text<1>& code) {
    f().routine_function_code.set(code.view());
    pgms::CustomerCommercialAnswers answers;
    pgms::call_customer_commercial(
        answers.call(f().routine_function_code, n().supplier_type, n().supplier_code, result(), routine_tail()));
    set_result(0);
}

void MTLP0006::duplicate_check() {
    Text<1> one("1");
    routine(kDuplicateInvoice, one, n().supplier_type, n().supplier_code, n().supplier_invoice_type,
            n().supplier_invoice_series, n().supplier_invoice_number, n().invoice_type_document, n().nrm_number,
            result());
}

void MTLP0006::clear_amounts() {
    for (Num<10, 2>* a : {&n().total_base_pis,    &n().total_base_cofins, &n().total_base_subt,
                          &n().total_base_icm,    &n().total_base_ipi,    &n().total_base_iss,
                          &n().nrm_base_irrf,     &n().nrm_base_inss,     &n().nrm_base_csll,
                          &n().nrm_base_issrf,    &n().nrm_base_pisrf,    &n().nrm_base_cofrf,
                          &n().total_value_pis,   &n().total_value_cofins, &n().total_value_subt,
                          &n().total_value_icm,   &n().total_value_ipi,   &n().total_value_iss,
                          &n().nrm_value_irrf,    &n().nrm_value_inss,    &n().nrm_value_csll,
                          &n().nrm_value_issrf,   &n().nrm_value_pisrf,   &n().nrm_value_cofrf,
                          &n().nrm_value_desp1,   &n().nrm_value_desp2,   &n().nrm_value_desp3,
                          &n().nrm_value_freight, &n().nrm_value_insurance, &n().nrm_value_invoice,
                          &n().total_value_material})
        a->clear();
    for (Num<2, 2>* r : {&n().nrm_rate_irrf, &n().nrm_rate_inss, &n().nrm_rate_csll, &n().nrm_rate_issrf,
                         &n().nrm_rate_pisrf, &n().nrm_rate_cofrf})
        r->clear();
    for (auto& t : f().loaded_totals) t.clear();
}

// "INCLUSAO": the duplicate check again before a new note is saved; a
// duplicate only turns the check off.
void MTLP0006::insertion() {
    if (!is_new() || !f().checks_duplicates()) return;
    duplicate_check();
    if (ok()) {
        f().duplicate_check.set("S");
    } else {
        set_result(0);
        f().duplicate_check.set("N");
    }
}

// "EXIGE-DUPL": a note type with payables needs them before the note
// is left.
void MTLP0006::payables_required() {
    if (!ok() || !n().type_with_payables() || n().without_lines()) return;
    if (is_new() || (is_loaded() && f().payables_not_entered())) set_result(messages::kInvoiceTypeNeedsInstalments);
}

}  // namespace erp::mtl::mtlp0006_local
