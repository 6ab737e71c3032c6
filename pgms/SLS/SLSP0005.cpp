// SLSP0005: the invoice header screen. The user types an invoice type and
// number (or 0 for the next number), the header is read through SLSV0005
// (which locks it) or prepared with the unit's defaults, the customer brings
// its proposals (representative, carrier, terms, addresses, nature and type
// of operation), and the save inserts, changes or deletes the VNDANFCD row.
// The totals window shows the invoice's taxes by rate from its lines
// (CHK00117) and keeps the SUFRAMA discount; the buttons open the lines
// screen, the additional-information screen and four further sub-screens
// with the invoice's key.
//
// Each save runs in the save bracket: a writer that fails, or a lock that
// cannot be taken for a newly numbered invoice, rolls the whole save back
// (the drawn number included) and the screen shows the failure. Writes go
// only to the invoice this screen holds: a change, a delete or a totals save
// only for the number whose "NUMERO-NFF" answered "00000", whose flag is
// blank (else 00847) and whose lock is confirmed at the save; an insert only
// after "NUMERO-NFF" prepared that number with "00000". A change registers
// the invoice's bill again by its payment term in the same save.
// An invoice whose load another session's lock refused is saved once that
// session lets it go: the save asks the lock again and writes only when the
// invoice read again under it is as the screen showed it.
//
// Every text beside a code follows the code its check read, or is blank
// when the check refused it; an unregistered customer leaves no name or
// address of the customer shown before, and its refusal names the register
// and the code ("CLIENTE C 99999: Empresa inexistente no cadastro").
//
// The class and what its files share stand in SLSP0005_screen.hpp. This file:
// the start and its settings, the lists, the lookup windows, the sub-screens
// and the release of the invoice's lock.
#include "pgms/SLS/SLSP0005_screen.hpp"

namespace erp::sls::slsp0005 {

void SLSP0005::reset() {
    b_ = Slsp0005Block{};
    refused_fields_.clear();
    window_area_ = CommonArea{};
    function_code_.clear();
    issuer_ = IssuerWork{};
    sales_parameters_.clear();
    invoice_defaults_.clear();
    unit_record_.clear();
    fiscal_parameters_.clear();
    suggested_representative_ = Num<5>{};
    credit_allowed_.clear();
    default_operation_type_.clear();
    settings_.clear();
    held_key_.clear();
    held_stored_ = false;
    held_flag_ = ' ';
    refusal_ = 0;
    lock_refused_key_.clear();
}

// START-READS: the settings, the lists, the issuing company and the
// four parameter records, each while RESULT-CODE stays "00000".
void SLSP0005::start() {
    if (ok()) {
        if (read_settings()) {
            const Slsp0005Settings& s = settings_record();
            b_.invoice_type = s.invoice_type;
            b_.option_flags = s.option_flags;
            b_.option_flag6 = s.option_flag6;
            b_.saved_customer_type = s.customer_type;
            b_.customer_read_code = s.customer_read_code;
            b_.operation_nature = s.operation_nature;
            b_.option_flag5 = s.option_flag5;
        } else {
            b_.invoice_type.set("S");
            b_.option_flags.set("SSSS");
            b_.option_flag6.set("N");
            b_.saved_customer_type.set("C");
            b_.customer_read_code.set("C");
            b_.option_flag5.set("N");
        }
    }
    fill_lists();
    if (ok()) {
        function_code_.set("L");
        with_tail(kIssuer, function_code_, issuer_.type, issuer_.number, issuer_.name, issuer_.cnpj,
                  issuer_.cpf, issuer_.flag, issuer_.state_registration, b_.issuer_state, b_.issuer_code2);
    }
    if (ok()) {
        function_code_.set("1");
        with_tail(kSalesParameters, function_code_, sales_parameters_);
        const SalesSettings& p = sales_parameters_;
        b_.unit_parameter_a = p.company_data;
        b_.unit_parameter_b = p.currency;
        b_.unit_parameter_d = p.setting_77;
        b_.unit_parameter_c = p.setting_79;
        b_.unit_parameter_f = p.setting_84;
        b_.unit_parameter_e = p.setting_86;
        b_.unit_parameter_g = p.code_124;
        b_.unit_parameter_h = p.flag_132;
        b_.auto_number_check_flag = p.auto_number_check;
        b_.unit_parameter_j = p.flag_134;
        b_.number_optional_flag = p.number_optional;
        b_.unit_parameter_k = p.flag_150;
        if (p.takes_top_settings()) {
            b_.unit_parameter_e.set(Decimal(99));
            b_.unit_parameter_f.set(Decimal(99));
        }
    }
    if (ok()) {
        function_code_.set("1");
        with_tail(kInvoiceDefaults, function_code_, invoice_defaults_);
        b_.default_transport_mode = invoice_defaults_.transport_mode;
        b_.default_carrier = invoice_defaults_.carrier;
        b_.default_delivery_address = invoice_defaults_.delivery_address;
        b_.default_billing_address = invoice_defaults_.billing_address;
    }
    if (ok()) {
        function_code_.set("1");
        with_tail(kUnitRecord, function_code_, unit_record_);
    }
    if (ok()) {
        function_code_.set("1");
        with_tail(kFiscalParameters, function_code_, fiscal_parameters_);
    }
}

// WRITE-SETTINGS, at the end whatever happened.
void SLSP0005::save_settings() {
    Slsp0005Settings& s = settings_record();
    s.invoice_type = b_.invoice_type;
    s.option_flags = b_.option_flags;
    s.option_flag6 = b_.option_flag6;
    s.customer_type = b_.customer_type;
    s.customer_read_code = b_.customer_read_code;
    s.operation_nature = b_.operation_nature;
    s.option_flag5 = b_.option_flag5;
    write_settings();
}

void SLSP0005::on_options() {
    call(frame::kOptions, b_.list_operation, b_.option_code, b_.head.help_number, area_->user_id,
         area_->database_type);
    continue_screen();
}

// FILL-LISTS (R "WIN-SLSP0005" and the start).
void SLSP0005::fill_lists() {
    if (ok())
        with_short_tail(kCustomerTypes, b_.list_operation, b_.customer_type, b_.customer_type_text,
                        b_.customer_type_list_count, b_.customer_type_list);
    if (ok()) freight_list_call();
    if (ok()) transport_list_call();
}

// R "WIN-SLSP0005": the lists again, inside the wait indicator.
void SLSP0005::reload_lists() {
    wait_indicator(true, false);
    fill_lists();
    wait_indicator(false, false);
}

void SLSP0005::freight_list_call() {
    Num<1> zero;
    with_short_tail(kFreightTermsList, b_.list_operation, b_.freight_terms, b_.freight_terms_text, zero,
                    b_.freight_terms_list_count, b_.freight_terms_list);
}

void SLSP0005::transport_list_call() {
    with_short_tail(kTransportModes, b_.list_operation, b_.transport_mode, b_.transport_mode_text,
                    b_.transport_mode_list_count, b_.transport_mode_list);
}

// A lookup window with its start mode and key pieces (taken back unless
// `give_back` is false).
void SLSP0005::lookup(std::string_view window, std::string_view mode, std::initializer_list<ArgView> keys, bool give_back) {
    open_program(
        window, *area_, window_area_, false,
        [&] {
            window_area_.start_mode.set(mode);
            char* p = window_area_.start_key.data();
            for (const ArgView& k : keys) {
                std::memcpy(p, k.data, k.size);
                p += k.size;
            }
        },
        [&] {
            if (!give_back) return;
            const char* p = window_area_.start_key.data();
            for (const ArgView& k : keys) {
                std::memcpy(k.data, p, k.size);
                p += k.size;
            }
        });
}

void SLSP0005::invoice_lookup() { lookup("LKPW0100", "1", {arg(b_.invoice_type), arg(b_.invoice_number)}); }

void SLSP0005::company_lookup() { lookup("LKPW0005", "3", {arg(b_.company_lookup_key)}); }

void SLSP0005::payment_lookup() { lookup("LKPW0104", "1", {arg(b_.payment_terms)}); }

void SLSP0005::nature_lookup() { lookup("LKPW0105", "1", {arg(b_.operation_nature)}); }

void SLSP0005::type_lookup() { lookup("LKPW0080", "1", {arg(b_.operation_type)}); }

void SLSP0005::freight_lookup() { lookup("LKPW0127", "1", {arg(b_.freight_terms)}); }

void SLSP0005::customer_consult() { lookup("LKPW0052", "2", {arg(b_.customer_type), arg(b_.customer_code)}, false); }

void SLSP0005::vehicle_state_lookup() { lookup("LKPW0125", "1", {arg(b_.vehicle_state)}); }

void SLSP0005::transport_lookup() { lookup("LKPW0143", "1", {arg(b_.transport_mode)}); }

// The customer's additional addresses: the customer's type and code,
// then the address code.
void SLSP0005::delivery_address_lookup() {
    lookup("LKPW0187", "1", {arg(b_.customer_type), arg(b_.customer_code), arg(b_.delivery_address_code)});
}

void SLSP0005::billing_address_lookup() {
    lookup("LKPW0187", "1", {arg(b_.customer_type), arg(b_.customer_code), arg(b_.billing_address_code)});
}

void SLSP0005::sub_screen(std::string_view target, bool with_line) {
    open_program(
        target, *area_, window_area_, false,
        [&] {
            window_area_.start_mode.set("1");
            InvoiceStartKey& k = field_at<InvoiceStartKey>(window_area_.start_key.bytes());
            k.type = b_.invoice_type;
            text_store(k.number.bytes(), b_.invoice_number.view());
            if (with_line) {
                k.line.set("00");
                k.observations_mode.set("N");
            }
        },
        [] {});
}

void SLSP0005::lines_screen() { sub_screen("SLSP0008"); }

void SLSP0005::sub_screen_12() { sub_screen("SLSP0012"); }

void SLSP0005::sub_screen_14() { sub_screen("SLSP0014"); }

void SLSP0005::sub_screen_13() { sub_screen("SLSP0013", true); }

void SLSP0005::information_screen() { sub_screen("SLSP0009"); }

void SLSP0005::sub_screen_11() { sub_screen("SLSP0011"); }

// B "VNDANFCD": the invoice's lock released.
void SLSP0005::release_invoice() { release_tables({"VNDANFCD"}); }

ERP_REGISTER_SCREEN(SLSP0005, kSlsp0005Spec, routines::SLSP0005);

}  // namespace erp::sls::slsp0005
