// SLSP0005, the invoice header screen: the customer (by code, CNPJ or CPF),
// its registers and proposals, and the texts of its addresses.
#include "pgms/SLS/SLSP0005_screen.hpp"
#include "pgms/SLS/credit_situation.hpp"
#include "pgms/common/customer_commercial_call.hpp"
#include "pgms/common/other_address_call.hpp"
#include "pgms/common/partner_flags_call.hpp"

#include "messages/1000.hpp"

namespace erp::sls::slsp0005 {

// What the customer's read and address fill: its name, registration,
// status, address, state and country.
void SLSP0005::clear_customer_read() {
    Slsp0005Block& b = b_;
    b.customer_short_name.clear();
    b.customer_state_registration.clear();
    b.customer_status.clear();
    b.customer_street.clear();
    b.customer_house_number = Num<5>{};
    b.customer_address_complement.clear();
    b.customer_district.clear();
    b.customer_postal_code = Num<8>{};
    b.customer_city.clear();
    b.invoice_state.clear();
    b.customer_country.clear();
}

// "TIPO-EMPRESA".
void SLSP0005::customer_type_list() {
    if (ok())
        with_short_tail(kCustomerTypes, b_.list_operation, b_.customer_type, b_.customer_type_text,
                        b_.customer_type_list_count, b_.customer_type_list);
}

// "COD-EMPRESA".
void SLSP0005::customer_code_typed() {
    if (ok()) check_customer();
}

// "CGC-EMPRESA": the CNPJ's last 14 digits checked first.
void SLSP0005::cnpj_typed() {
    if (!ok()) return;
    Num<14> digits;
    text_store(digits.bytes(), cnpj_digits(b_.customer_cnpj.view()));
    call(kCnpjCheck, digits, b_.result);
    if (ok()) check_customer();
}

// "CPF-EMPRESA".
void SLSP0005::cpf_typed() {
    if (!ok()) return;
    call(kCpfCheck, b_.customer_cpf, b_.result);
    if (ok()) check_customer();
}

// The customer on screen in messages (UTF-8): "CLIENTE C 00140".
std::string SLSP0005::customer_words() const {
    return "CLIENTE " + std::string(b_.customer_type.view()) + " " + std::string(b_.customer_code.view());
}

// CHECK-CUSTOMER: the customer read with its data, then the proposals.
// A customer that is not registered leaves no name or address of the
// customer shown before, and the message names what was looked for.
void SLSP0005::check_customer() {
    const bool is_new = b_.is_new();
    if (ok()) {
        Text<55> name;
        with_short_tail(kPartner, b_.customer_read_code, b_.customer_type, b_.customer_code, b_.customer_cnpj,
                        b_.customer_cpf, b_.customer_id_kind, name, b_.customer_short_name,
                        b_.customer_state_registration, b_.customer_status, b_.invoice_state,
                        b_.customer_country);
        if (!ok()) customer_not_found();
    }
    if (ok()) {
        Text<20> w1;
        Text<2> w2;
        with_short_tail(kCustomerAddress, b_.customer_type, b_.customer_code, w1, b_.customer_status, w2,
                        suggested_representative_, b_.customer_street, b_.customer_house_number,
                        b_.customer_address_complement, b_.customer_district, b_.customer_postal_code,
                        b_.customer_city, b_.invoice_state, b_.customer_country);
    }
    if (ok() && !is_new) invoice_check("1");
    if (ok()) {
        read_customer_details();
        if (!ok() && !missing_register_.empty())
            set_result(result_number(), customer_words() + " " + missing_register_);
    }
    if (ok()) {
        Text<80> w80;
        Text<20> w20;
        Text<1> w1;
        with_short_tail(kCreditSituation, b_.unit_parameter_j, b_.customer_credit_situation, w80, w20,
                        credit_allowed_, w1);
        if (ok() && credit_refuses_invoice(credit_allowed_)) set_result(messages::kCreditRefusesInvoice);
    }
    if (!ok()) return;
    if (is_new) {
        Text<1> one("1");
        Text<1> w1;
        Text<4> w4a, w4b;
        ArgView nature = arg(settings_record().operation_nature);
        with_tail(kDefaultOperation, one, b_.customer_category, b_.invoice_state, default_operation_type_,
                  nature, w1, w4a, w4b);
        if (ok()) {
            b_.operation_nature = settings_record().operation_nature;
            b_.operation_type = default_operation_type_;
            proposed_descriptions();
        } else {
            set_result(0);
        }
    }
    if (!suggested_representative_.value().is_zero() && (is_new || b_.representative_code.value().is_zero())) {
        b_.representative_code = suggested_representative_;
        b_.representative_short_name.clear();
        representative();
        set_result(0);
    }
    const Num<5>& customer_carrier = defaults_carrier_field();
    if (customer_carrier.is_numeric() && !customer_carrier.value().is_zero() &&
        (is_new || b_.carrier_code.value().is_zero())) {
        b_.carrier_code = customer_carrier;
        b_.carrier_short_name.clear();
        carrier();
        set_result(0);
    }
    if (is_new) {
        b_.payment_terms = b_.customer_payment_terms;
        payment_terms();
        set_result(0);
        b_.list_operation.set("D");
        b_.freight_terms = b_.customer_freight_terms;
        freight_terms();
        delivery_address();
        billing_address();
    }
}

// The customer read found nothing: what the screen shows of a customer
// goes (the tax number that was looked for stays), and the refusal
// names the register and the key, as the save's refusal does.
void SLSP0005::customer_not_found() {
    const char read_by = b_.customer_code.value().is_zero() ? b_.customer_read_code.data()[0] : 'C';
    Slsp0005Block& b = b_;
    b.customer_id_kind.clear();
    clear_customer_read();
    b.delivery_address_text.clear();
    b.billing_address_text.clear();
    if (read_by != 'G') b.customer_cnpj = Num<15>{};
    if (read_by != 'P') b.customer_cpf = Num<11>{};
    const std::string who = "CLIENTE " + std::string(b.customer_type.view());
    if (read_by == 'G')
        name_in_message(who + " CNPJ", b.customer_cnpj.view());
    else if (read_by == 'P')
        name_in_message(who + " CPF", b.customer_cpf.view());
    else
        name_in_message(who, b.customer_code.view());
}

// READ-CUSTOMER-DETAILS: commercial data, fiscal data, state rates.
// The register whose read refused is kept for the save's message.
void SLSP0005::read_customer_details() {
    missing_register_ = {};
    if (ok()) {
        Text<1> four("4");
        pgms::CustomerCommercialAnswers answers;
        pgms::CustomerCommercialCall c =
            answers.call(four, b_.customer_type, b_.customer_code, b_.result, routine_tail());
        c.discount = b_.customer_percent;
        c.minimum_invoice = b_.minimum_invoice_amount;
        c.credit_check = b_.credit_check_amount;
        c.payment_terms = b_.customer_payment_terms;
        c.freight_terms = b_.customer_freight_terms;
        c.price_list = b_.customer_code5;
        c.carrier = defaults_carrier_field();
        c.credit_situation = b_.customer_credit_situation;
        c.text_flag = b_.customer_text_flag;
        c.text_code = b_.customer_text_code;
        c.code_23 = b_.customer_code2;
        c.category = b_.customer_category;
        pgms::call_customer_commercial(c);
        if (!ok()) missing_register_ = "SEM DADOS COMERCIAIS (VNDAEMCM)";
    }
    if (ok()) {
        Text<1> three("3");
        pgms::PartnerFlags p;
        std::array<Text<1>, 7>& w = p.work_flags;
        const auto flag = [&](std::size_t f) { return pgms::as<Text<1>>(ArgView{b_.customer_flags.data() + f, 1}); };
        pgms::call_partner_flags({
            .function = three,
            .type = b_.customer_type,
            .code = b_.customer_code,
            .customer_flags = {flag(0), flag(1), flag(2), flag(3), flag(4)},
            .work_9 = p.work_9,
            .work_10 = p.work_10,
            .work_flags = {w[0], w[1], w[2], w[3], w[4], w[5], w[6]},
            .delivery_hours = b_.customer_delivery_hours,
            .work_19 = p.work_19,
            .work_20 = p.work_20,
            .work_21 = p.work_21,
            .suframa_registration = b_.suframa_registration,
            .work_23 = p.work_23,
            .taxpayer = p.taxpayer,
            .work_25 = p.work_25,
            .work_26 = p.work_26,
            .result = b_.result,
            .tail = {arg(area_->database_type), env_, conn_},
        });
        if (!ok()) missing_register_ = "SEM DADOS FISCAIS (VNDAEMDF)";
    }
    if (ok()) {
        Text<1> five("5");
        Text<1> w1, w1b;
        Num<2, 7> r1, r2, r3, r4, r5;
        Text<45> w45;
        with_tail(kStateRates, five, b_.issuer_state, b_.invoice_state, w1, r1, r2, w45,
                  b_.tax_office_registration, r3, r4, r5, w1b);
        if (!ok())
            missing_register_ = "UF " + latin1_to_utf8(b_.invoice_state.view()) + " SEM ALÍQUOTAS (GRLAICUF)";
    }
}

// The save's check of the customer's registers the invoice needs
// (commercial and fiscal rows, the rates of its state), read again into
// a copy so nothing on screen changes: a missing one refuses the save
// before anything is written, naming the customer and the register.
bool SLSP0005::customer_registers_present() {
    const Slsp0005Block shown = b_;
    set_result(0);
    read_customer_details();
    const Num<5> refusal = b_.result;
    b_ = shown;
    if (succeeded(refusal)) return true;
    b_.result = refusal;
    set_result(result_number(), customer_words() + " " + missing_register_);
    return false;
}

namespace {
// An address code of "00" or blank names the customer's main address.
bool main_address(const Text<2>& code) { return code.view() == "00" || code.trimmed().empty(); }
}  // namespace

// The text of an address code: the customer's main address, else the
// customer's additional address of that code.
void SLSP0005::address_text(Text<2>& code, Text<80>& text) {
    if (!ok()) return;
    text.clear();
    AddressArea line;
    if (main_address(code)) {
        line.street = b_.customer_street;
        line.number = b_.customer_house_number;
        line.complement = b_.customer_address_complement;
        line.district = b_.customer_district;
        line.postal_code = b_.customer_postal_code;
        line.city = b_.customer_city;
        line.state = b_.invoice_state;
    } else {
        AddressWorkGroup& w = b_.address_work;
        pgms::call_other_address({
            .type = b_.customer_type,
            .code = b_.customer_code,
            .address_code = code,
            .street = w.street,
            .number = w.house_number,
            .complement = w.complement,
            .district = w.district,
            .postal_code = w.postal_code,
            .city = w.city,
            .state = w.state,
            .country = w.country,
            .person_type = w.id_kind,
            .cnpj = w.cnpj,
            .cpf = w.cpf,
            .state_registration = w.state_registration,
            .result = b_.result,
            .tail = {arg(area_->database_type), env_, conn_},
        });
        line.street = w.street;
        line.number = w.house_number;
        line.complement = w.complement;
        line.district = w.district;
        line.postal_code = w.postal_code;
        line.city = w.city;
        line.state = w.state;
    }
    if (!ok()) return;
    Text<1> one("1");
    call(kAddressText, one, line, text, area_->company, area_->unit, area_->database_type, env_, conn_);
}

void SLSP0005::delivery_address() { address_text(b_.delivery_address_code, b_.delivery_address_text); }

void SLSP0005::billing_address() { address_text(b_.billing_address_code, b_.billing_address_text); }

}  // namespace erp::sls::slsp0005
