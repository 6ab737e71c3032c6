// SLSP0005, the invoice header screen: the saves. An insert, a change or
// the totals go in the save bracket, only for the invoice the screen holds
// (see SLSP0005.cpp); a change registers the bill again in the same save.
#include "pgms/SLS/SLSP0005_screen.hpp"

#include "messages/0200.hpp"
#include "messages/0800.hpp"
#include "messages/record_not_found.hpp"

namespace erp::sls::slsp0005 {

// The lock of the invoice on screen for this user and program (taken,
// or confirmed when held already); a refusal names the invoice.
bool SLSP0005::lock_invoice() {
    if (take_lock("VNDANFCD", key())) return true;
    name_in_message("NOTA FISCAL " + std::string(b_.invoice_type.view()), b_.invoice_number.view());
    return false;
}

// Whether the stored invoice on screen may be written: the one
// "NUMERO-NFF" loaded, with a blank flag and the lock still held. A
// refusal is left in RESULT-CODE.
bool SLSP0005::may_write_stored() {
    if (held_key_.empty() || !held_stored_ || held_key_ != key()) {
        if (!lock_refused_key_.empty() && lock_refused_key_ == key()) return lock_let_go();
        set_result(refusal_ != 0 ? refusal_ : messages::kRecordNotFound);
        return false;
    }
    if (held_flag_ != ' ') {
        set_result(messages::kInvoicePrintedCancelledOrConfirmed);
        return false;
    }
    set_result(0);
    return lock_invoice();
}

// A load that another session's lock refused: the save asks the lock
// again. Once it is this screen's, the invoice is read again under it;
// unchanged since the screen showed it, it is held as loaded and what
// was typed is saved. Changed meanwhile, nothing is written this time,
// so no one's change is overwritten unseen: the screen keeps what was
// typed in every field the other user left alone, shows the other
// user's values in the rest, names the fields both changed, and holds
// the invoice as it now stands, so the next F5 saves.
bool SLSP0005::lock_let_go() {
    set_result(0);
    if (!lock_invoice()) return false;
    const Slsp0005Block typed = b_;
    b_ = refused_read_;
    set_result(0);
    read_header();
    if (!ok()) {
        const Num<5> refusal = b_.result;
        b_ = typed;
        b_.result = refusal;
        return false;
    }
    b_.result = refused_read_.result;
    const bool unchanged = b_.view() == refused_read_.view();
    if (unchanged) {
        hold_shown();
        b_ = typed;
        return may_write_stored();
    }
    const std::string invoice =
        "NOTA FISCAL " + std::string(b_.invoice_type.view()) + " " + std::string(b_.invoice_number.view());
    if (!b_.is_loaded()) {
        // Deleted meanwhile: the screen shows that the invoice is gone.
        b_ = typed;
        const frame::EventName save_event = b_.event;
        b_.event.set("NUMERO-NFF");
        set_result(0);
        load_invoice();
        b_.event = save_event;
        if (ok()) set_result(messages::kRecordNotFound, invoice + " EXCLUÍDA POR OUTRO USUÁRIO");
        return false;
    }
    const Slsp0005Block now = b_;
    b_ = typed;
    const std::vector<std::string> both = merge_other_change(refused_read_.bytes(), now.bytes());
    hold_shown();
    std::string words = invoice + " ALTERADA POR OUTRO USUÁRIO: ";
    if (both.empty()) {
        words += "O QUE VOCÊ DIGITOU FOI MANTIDO, CONFIRA E GRAVE DE NOVO";
    } else {
        words += "VALORES DELE EM ";
        for (std::size_t i = 0; i < both.size(); ++i) words += (i ? ", " : "") + both[i];
        words += "; CONFIRA E GRAVE DE NOVO";
    }
    set_result(messages::kRecordNotFound, words);
    return false;
}

// A save re-checks the customer it writes: read again by its code into
// fields of its own, so nothing on screen changes (no nature, terms or
// carrier proposed over what was typed), and its status checked. A
// customer no longer registered or valid refuses the save, naming the
// register and the code.
bool SLSP0005::customer_still_valid() {
    Text<1> by_code("C");
    Text<1> type = b_.customer_type, id_kind;
    Num<5> code = b_.customer_code;
    Num<15> cnpj;
    Num<11> cpf;
    Text<55> name;
    Text<20> short_name;
    Text<15> registration;
    Text<2> status, state, country;
    const std::string words = customer_words();
    set_result(0);
    if (!code.value().is_zero())
        with_short_tail(kPartner, by_code, type, code, cnpj, cpf, id_kind, name, short_name, registration,
                        status, state, country);
    if (code.value().is_zero() || !ok()) {
        set_result(messages::kRecordNotFound, words + " NÃO CADASTRADO");
        return false;
    }
    Text<1> one("1");
    with_short_tail(kStatusCheck, one, b_.status_check_code, status);
    if (ok()) return true;
    set_result(result_number(), words + " COM SITUAÇÃO " + std::string(status.view()) + " NÃO PERMITIDA");
    return false;
}

// P "WIN-SLSP0005": insert, change or delete by the screen mode.
void SLSP0005::save_header() {
    b_.header_field_flags.clear();
    const char mode = b_.mode.data()[0];
    if (mode == 'I') {
        if (!refused_fields_pass() || !plate_passes() || !customer_still_valid() || !customer_registers_present())
            return;
        return insert_header();
    }
    // No invoice on the screen yet (no number was given): nothing to save, and the person is told why.
    if (mode != 'A' && mode != 'E') return set_result(messages::kInvoiceNumberRequired);
    if (mode == 'E') return delete_header();
    if (!refused_fields_pass() || !plate_passes()) return;
    if (!may_write_stored()) return;
    if (!customer_still_valid() || !customer_registers_present()) return;
    const bool stored = db::run_save(context(), [&] {
        // A stored invoice keeps the series and document type it was
        // given: only a new one takes the unit's.
        b_.fiscal_document_type = held_document_type_;
        b_.invoice_series = held_series_;
        b_.deduct_order_quantity = b_.operation_deducts_quantity;
        b_.deduct_order_value = b_.operation_deducts_value;
        const int rc = call_header_writer(kHeaderChange, false);
        return rc != 0 ? rc : bill_writer();
    });
    if (!stored && ok()) set_result(messages::kRecordNotFound, invoice_words() + " NÃO GRAVADA");
    if (stored) {
        held_term_ = b_.payment_terms;
        held_operation_type_ = b_.operation_type;
    }
}

// The bill follows the header: the instalments of its payment term
// registered again (CHK00125, from the header's emission date) in the
// header's transaction, so that a changed term, or an operation type
// that now bears instalments, never waits for the next line save. When
// the term or the type changed, the instalments of the old one go even
// where the new one makes none (a term without days, a type without a
// bill), so that the NF-e never bills by a term the invoice left.
int SLSP0005::bill_writer() {
    const bool changed = b_.payment_terms != held_term_ || b_.operation_type != held_operation_type_;
    Text<1> one(changed ? "2" : "1");
    Num<8> from_header, registration;
    return call(kBillWriter, one, b_.invoice_type, b_.invoice_number, from_header, registration, area_->company,
                area_->unit, area_->database_type, env_, conn_);
}

void SLSP0005::insert_header() {
    if (held_key_.empty() || held_stored_ || held_key_ != key()) {
        set_result(refusal_ != 0 ? refusal_ : messages::kRecordNotFound);
        return;
    }
    b_.fiscal_document_type = unit_record_.document_type;
    b_.invoice_series = unit_record_.invoice_series;
    b_.deduct_order_quantity = b_.operation_deducts_quantity;
    b_.deduct_order_value = b_.operation_deducts_value;
    b_.invoice_subseries.clear();
    b_.redispatch_carrier_code = Num<5>{};
    b_.pickup_address_code.set("00");
    const Num<10> before = b_.invoice_number;
    int lock_refusal = 0;
    const bool stored = db::run_save(context(), [&] {
        const int rc = call_header_writer(kHeaderInsert, true);
        if (rc != 0 || !before.value().is_zero()) return rc;
        if (b_.invoice_number.value().is_zero()) return 1;
        if (!take_lock("VNDANFCD", key())) {
            lock_refusal = result_number();
            return 1;
        }
        return 0;
    });
    // Stored once: the screen reads it back ("NUMERO-NFF") before it is
    // written again.
    held_key_.clear();
    if (stored) return;
    // Nothing was stored: no number was drawn either, and the invoice
    // may be saved again as prepared.
    b_.invoice_number = before;
    held_key_ = key();
    set_result(lock_refusal != 0 ? lock_refusal : messages::kRecordNotFound);
}

// DA027N04 (44 arguments) or DA027C04 (the first 26 and the tail).
int SLSP0005::call_header_writer(std::string_view path, bool insert) {
    Slsp0005Block& b = b_;
    std::array<ArgView, 44> a{};
    std::size_t i = 0;
    for (const ArgView v :
         {arg(b.invoice_type), arg(b.invoice_number), arg(b.customer_type), arg(b.customer_code),
          arg(b.operation_nature), arg(b.operation_type), arg(b.fiscal_document_type), arg(b.invoice_series),
          arg(b.invoice_subseries), arg(b.suframa_registration), arg(b.tax_office_registration),
          arg(b.invoice_state), arg(b.freight_terms), arg(b.payment_terms), arg(b.transport_mode),
          arg(b.carrier_code), arg(b.redispatch_carrier_code), arg(b.vehicle_plate), arg(b.vehicle_state),
          arg(b.transport_remark), arg(b.delivery_address_code), arg(b.billing_address_code),
          arg(b.pickup_address_code), arg(b.deduct_order_quantity), arg(b.deduct_order_value),
          arg(b.representative_code)})
        a[i++] = v;
    if (insert) {
        for (const ArgView v :
             {arg(b.auto_number_check_flag), arg(b.unit_parameter_e), arg(b.unit_parameter_f),
              arg(b.unit_parameter_k), arg(b.operation_text_flag), arg(b.operation_text_code),
              arg(b.customer_text_flag), arg(b.customer_text_code), arg(b.customer_delivery_hours),
              arg(fiscal_parameters_.tax_regime), arg(fiscal_parameters_.sn_text_source),
              arg(fiscal_parameters_.sn_text_code), arg(area_->user_id)})
            a[i++] = v;
    }
    for (const ArgView v : {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
        a[i++] = v;
    return Registry::instance().call(path, Args(a.data(), i));
}

// P "WIN1-SLSP0005": the totals window's values into the header, of the
// stored invoice the screen read; the message says what was saved, or that
// no invoice was read to save them into.
void SLSP0005::save_totals() {
    b_.totals_field_flags.clear();
    const bool none_read = held_key_.empty() || !held_stored_ || held_key_ != key();
    const bool lock_waited = !lock_refused_key_.empty() && lock_refused_key_ == key();
    if (none_read && !lock_waited && refusal_ == 0)
        return set_result(messages::kRecordNotFound, "NENHUMA NOTA FISCAL LIDA: TOTAIS NÃO GRAVADOS");
    if (!may_write_stored()) return;
    TotalsWindow& t = b_.totals;
    b_.header_count1 = t.count1;
    b_.header_count2 = t.count2;
    b_.suframa_percent = t.suframa_percent;
    b_.irrf_percent = t.irrf_percent;
    b_.header_amounts[0] = t.suframa_base;
    b_.header_amounts[1] = t.amount2;
    b_.header_amounts[2] = t.suframa_value;
    b_.header_amounts[3] = t.amount4;
    b_.header_amounts[4] = t.amount5;
    b_.header_amounts[5] = t.amount6;
    b_.header_amounts[6] = t.amount7;
    const bool stored = db::run_save(context(), [&] {
        return with_totals_tail(kTotalsChange, b_.invoice_type, b_.invoice_number, t.suframa_percent,
                                t.irrf_percent, t.suframa_base, t.amount2, t.suframa_value, t.amount4,
                                t.amount5, t.amount6, t.amount7, t.invoice_total);
    });
    if (stored) say("TOTAIS DA " + invoice_words() + " GRAVADOS");
    else if (ok()) set_result(messages::kRecordNotFound, "TOTAIS DA " + invoice_words() + " NÃO GRAVADOS");
}

}  // namespace erp::sls::slsp0005
