// SLSP0005, the invoice header screen: the checks of the header's code
// fields (terms, representative, nature and type of operation, carriers,
// transport, vehicle state) and those a save runs again when they refused.
#include "pgms/SLS/SLSP0005_screen.hpp"
#include "pgms/common/payment_condition_call.hpp"

#include "messages/0000.hpp"
#include "messages/0400.hpp"
#include "messages/1100.hpp"
#include "messages/1400.hpp"
#include "messages/record_not_found.hpp"
#include "runtime/fields/charset.hpp"

#include <algorithm>

namespace erp::sls::slsp0005 {

namespace {

// The header's code checks, each with the field's name for the message and
// the text beside it: a refusal names the field and the code, when the
// field is left as when the save runs the check again (it does when the
// check's last run refused).
constexpr frame::RequiredField kRecheckedFields[] = {
    ERP_REQUIRED_CODE(Slsp0005Block, "NAT-OPERACAO", "NATUREZA", operation_nature, operation_nature_text),
    ERP_REQUIRED_CODE(Slsp0005Block, "TIPO-NOTA-FISCAL", "TIPO DE NOTA", operation_type, operation_type_text),
    ERP_REQUIRED_CODE(Slsp0005Block, "COND-PGTO-NFF", "CONDIÇÃO DE PAGAMENTO", payment_terms, payment_terms_text),
    ERP_REQUIRED_CODE(Slsp0005Block, "COND-ENTREGA", "CONDIÇÃO DE ENTREGA", freight_terms, freight_terms_text),
    ERP_REQUIRED_CODE(Slsp0005Block, "VIA-TRANSPORTE", "VIA DE TRANSPORTE", transport_mode, transport_mode_text),
    ERP_REQUIRED_CODE(Slsp0005Block, "TRANSPORTADORA", "TRANSPORTADORA", carrier_code, carrier_short_name),
    ERP_REQUIRED_CODE(Slsp0005Block, "REDESPACHO", "REDESPACHO", redispatch_carrier_code, redispatch_carrier_short_name),
    ERP_REQUIRED_CODE(Slsp0005Block, "REPRESENTANTE", "REPRESENTANTE", representative_code, representative_short_name),
    ERP_REQUIRED_FIELD(Slsp0005Block, "UF-VEICULO", "UF DO VEÍCULO", vehicle_state),
    ERP_REQUIRED_CODE(Slsp0005Block, "END-ENTR-NFF", "ENDEREÇO DE ENTREGA", delivery_address_code,
                      delivery_address_text),
    ERP_REQUIRED_CODE(Slsp0005Block, "END-COBR-NFF", "ENDEREÇO DE COBRANÇA", billing_address_code,
                      billing_address_text),
};

}  // namespace

// The field checks a save runs again when their last run refused: a
// code the screen refused is never written by a later save. A refusal is
// named after its field and code, in the words the save's would use; the
// text beside the code is the check's own (an inactive carrier keeps its
// name, an unregistered code none).
void SLSP0005::after_action(char letter) {
    if (letter != 'C') return;
    for (const frame::RequiredField& f : kRecheckedFields)
        if (b_.event == f.event) {
            if (ok()) {
                refused_fields_.erase(f.event);
            } else {
                refused_fields_.insert(f.event);
                name_in_message(f.label, required_value(f));
            }
        }
}

// The plate the save writes, checked whether or not its field was left.
bool SLSP0005::plate_passes() {
    vehicle_plate();
    return ok();
}

bool SLSP0005::refused_fields_pass() {
    for (const frame::RequiredField& f : kRecheckedFields) {
        if (!refused_fields_.contains(f.event)) continue;
        if (recheck(std::span(&f, 1))) return false;
        refused_fields_.erase(f.event);
    }
    return true;
}

void SLSP0005::invoice_check(std::string_view code) {
    Text<1> fn(code);
    Num<2> w2;
    Text<2> wt;
    with_tail(kInvoiceCheck, fn, b_.invoice_type, b_.invoice_number, w2, b_.customer_type, b_.customer_code, wt);
}

// "COD-EMPRESA1".
void SLSP0005::customer_status() {
    if (!ok()) return;
    Text<1> one("1");
    with_short_tail(kStatusCheck, one, b_.status_check_code, b_.customer_status);
}

// "COND-PGTO-NFF".
void SLSP0005::payment_terms() {
    if (!ok()) return;
    Text<1> one("1");
    b_.payment_terms_text.clear();
    pgms::PaymentConditionAnswers condition;
    pgms::PaymentConditionCall c = condition.call(one, b_.payment_terms, b_.result, routine_tail());
    c.description = b_.payment_terms_text;
    pgms::call_payment_condition(c);
}

// A partner's short name and status (representative, carrier).
void SLSP0005::partner(char type, Num<5>& code, Text<20>& short_name) {
    issuer_.code.set("C");
    issuer_.type.data()[0] = type;
    with_short_tail(kPartner, issuer_.code, issuer_.type, code, issuer_.cnpj, issuer_.cpf, issuer_.id_kind,
                    issuer_.name, short_name, issuer_.state_registration, issuer_.status, issuer_.code2,
                    issuer_.code3);
}

void SLSP0005::partner_status() {
    Text<1> one("1");
    with_short_tail(kStatusCheck, one, b_.status_check_code, issuer_.status);
}

// "REPRESENTANTE".
void SLSP0005::representative() {
    if (!ok()) return;
    b_.representative_short_name.clear();
    partner('R', b_.representative_code, b_.representative_short_name);
    if (!ok()) return set_result(messages::kInvalidRepresentative);
    partner_status();
    if (!ok()) set_result(messages::kInactiveRepresentative);
}

// "NAT-OPERACAO".
void SLSP0005::nature() {
    if (!ok()) return;
    Text<1> w;
    b_.operation_nature_text.clear();
    with_short_tail(kNature, b_.operation_nature, b_.operation_nature_text, w);
}

// "TIPO-NOTA-FISCAL".
void SLSP0005::operation_type() {
    if (!ok()) return;
    Text<1> one("1");
    Text<1> w1, w2;
    b_.operation_type_text.clear();
    std::array<ArgView, 23> a{};
    std::size_t i = 0;
    for (const ArgView v : {arg(one), arg(b_.operation_type), arg(b_.operation_type_text)}) a[i++] = v;
    for (std::size_t f = 0; f < 5; ++f) a[i++] = ArgView{b_.operation_flags.data() + f, 1};
    for (const ArgView v :
         {arg(b_.operation_flag8), arg(w1), arg(w2), arg(b_.operation_deducts_quantity),
          arg(b_.operation_deducts_value), arg(b_.operation_text_flag), arg(b_.operation_text_code),
          arg(b_.operation_code2), arg(b_.operation_direction), arg(b_.result), arg(area_->company),
          arg(area_->unit), arg(area_->database_type), env_, conn_})
        a[i++] = v;
    Registry::instance().call(kOperationType, Args(a.data(), i));
    if (!ok()) return;
    if (!(b_.operation_direction == b_.invoice_type))
        return set_result(b_.is_exit() ? messages::kInvoiceTypeMustBeExit : messages::kInvoiceTypeMustBeEntry);
    if (!b_.is_new() && (!(b_.deduct_order_quantity == b_.operation_deducts_quantity) ||
                                  !(b_.deduct_order_value == b_.operation_deducts_value))) {
        invoice_check("3");
        if (!ok()) set_result(messages::kInvoiceTypeAlreadyDeducts);
    }
}

// A proposed nature and operation type show their descriptions at once,
// read as leaving the fields reads them; a refusal waits for the field
// to be left or the save.
void SLSP0005::proposed_descriptions() {
    if (!b_.operation_nature.trimmed().empty()) nature();
    set_result(0);
    if (!b_.operation_type.trimmed().empty()) operation_type();
    set_result(0);
}

// "VAL-TIPO-NAT".
void SLSP0005::nature_and_type() {
    if (!ok()) return;
    Text<1> two("2");
    with_tail(kNatureAndType, two, b_.operation_nature, b_.customer_category, b_.operation_type);
}

// "TRANSPORTADORA" and "REDESPACHO": a zero carrier is accepted.
void SLSP0005::carrier_check(Num<5>& code, Text<20>& short_name) {
    short_name.clear();
    if (!ok() || code.value().is_zero()) return;
    partner('T', code, short_name);
    if (ok()) partner_status();
}

void SLSP0005::carrier() { carrier_check(b_.carrier_code, b_.carrier_short_name); }

void SLSP0005::redispatch() { carrier_check(b_.redispatch_carrier_code, b_.redispatch_carrier_short_name); }

// "COND-ENTREGA" and "VIA-TRANSPORTE": a refused code keeps no text.
void SLSP0005::freight_terms() {
    if (!ok()) return;
    freight_list_call();
    if (!ok()) b_.freight_terms_text.clear();
}

void SLSP0005::transport_mode() {
    if (!ok()) return;
    transport_list_call();
    if (!ok()) b_.transport_mode_text.clear();
}

// "UF-VEICULO".
void SLSP0005::vehicle_state() {
    if (!ok() || b_.vehicle_state.trimmed().empty()) return;
    Text<1> blank;
    Text<80> w80;
    Text<20> w20;
    Num<2> a, c;
    Text<15> w15;
    with_short_tail(kStateCode, blank, b_.vehicle_state, w80, w20, a, c, w15);
}

// "PLACA-VEICULO": the vehicle's plate as the NF-e states it, letters and
// digits only (7, or 6 for an older plate) and nothing after them; a plate
// the NF-e cannot take is refused here and again by the save, never cut.
void SLSP0005::vehicle_plate() {
    if (!ok()) return;
    const std::string_view plate = b_.vehicle_plate.view();
    const std::size_t end = plate.find_last_not_of(' ');
    if (end == std::string_view::npos) return;
    const std::string_view used = plate.substr(0, end + 1);
    const bool letters_and_digits = std::all_of(used.begin(), used.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    if (letters_and_digits && (used.size() == 6 || used.size() == 7)) return;
    set_result(messages::kRecordNotFound,
               "PLACA " + latin1_to_utf8(used) + ": informe 7 letras e algarismos, sem hífen nem espaço");
    refusal_about(plate);
}

}  // namespace erp::sls::slsp0005
