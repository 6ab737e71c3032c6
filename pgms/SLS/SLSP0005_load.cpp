// SLSP0005, the invoice header screen: the header reads. "NUMERO-NFF" reads
// the invoice through SLSV0005 (which locks it) or prepares a new one with
// the unit's defaults, shows the descriptions of its codes, and holds it as
// the invoice the screen may write.
#include "pgms/SLS/SLSP0005_screen.hpp"
#include "pgms/SLS/SLSV0008.hpp"

#include "messages/0000.hpp"
#include "messages/0200.hpp"

namespace erp::sls::slsp0005 {

namespace {

// The invoice flag's texts.
std::string_view flag_text(char flag) {
    switch (flag) {
    case ' ': return "EMITIDA";
    case 'I': return "IMPRESSA";
    case 'C': return "CANCELADA";
    case 'K': return "CONFIRMADA";
    default: return {};
    }
}

// A refusal the reader gives for the invoice's state, not for its read.
bool state_refusal(int message) {
    for (const InvoiceRefusal& k : kInvoiceRefusals)
        if (k.message == message) return true;
    return false;
}

}  // namespace

// "NUMERO-NFF": the invoice read, or a new one prepared.
void SLSP0005::load_invoice() {
    const bool was_clear = ok();
    held_key_.clear();
    refused_fields_.clear();
    held_stored_ = false;
    lock_refused_key_.clear();
    if (ok() && b_.invoice_number.value().is_zero() && b_.number_required())
        set_result(messages::kInvoiceNumberRequired);
    if (ok()) {
        if (b_.invoice_number.value().is_zero()) {
            b_.mode.set("I");
        } else {
            read_header();
            if (was_clear && result_number() == messages::kRecordInUse && b_.is_loaded()) {
                lock_refused_key_ = key();
                refused_read_ = b_;
            }
        }
    }
    // An invoice another session holds, or one its NF-e state keeps from
    // changes (authorised, cancelled, ...), is shown all the same: its
    // descriptions are read as for one this screen holds, and the
    // refusal is said after them.
    const int shown_refusal = result_number();
    const bool shown_anyway = was_clear && b_.is_loaded() &&
                              (shown_refusal == messages::kRecordInUse || state_refusal(shown_refusal));
    if (shown_anyway) set_result(0);
    describe_loaded();
    if (shown_anyway) set_result(shown_refusal);
    if (!was_clear) return;
    if (ok())
        hold_shown();
    else
        refusal_ = result_number();
}

// The descriptions of the invoice on screen (a new one prepared first):
// its flag, transport mode, customer, representative, addresses and
// carriers.
void SLSP0005::describe_loaded() {
    if (ok() && b_.is_new() && b_.number_optional()) {
        function_code_.set(b_.number_check_automatic() ? "1" : b_.invoice_type.view());
        Text<3> kind("NFF");
        with_tail(kNumberCheck, function_code_, kind, b_.invoice_number);
    }
    if (ok() && b_.is_new()) prepare_new();
    if (ok()) {
        const std::string_view text = flag_text(b_.invoice_flag.data()[0]);
        if (!text.empty() || b_.invoice_flag.data()[0] == ' ') b_.invoice_flag_text.set(text);
    }
    if (ok()) {
        b_.list_operation.set("D");
        transport_list_call();
    }
    if (ok() && b_.is_loaded()) read_customer_details();
    if (ok() && b_.is_loaded()) {
        representative();
        set_result(0);
        delivery_address();
        set_result(0);
        billing_address();
        set_result(0);
    }
    if (ok() && b_.is_loaded()) {
        b_.carrier_short_name.clear();
        b_.redispatch_carrier_short_name.clear();
        carrier();
        set_result(0);
    }
}

// The invoice on screen becomes the one this screen may write, as the
// reader gave it.
void SLSP0005::hold_shown() {
    mark_unchanged();
    held_key_ = key();
    held_stored_ = b_.is_loaded();
    held_flag_ = b_.invoice_flag.data()[0];
    held_document_type_ = b_.fiscal_document_type;
    held_series_ = b_.invoice_series;
    held_term_ = b_.payment_terms;
    held_operation_type_ = b_.operation_type;
    refusal_ = 0;
    lock_refused_key_.clear();
}

void SLSP0005::read_header() {
    Text<55> work_name;
    Text<8> caller(kSlsp0005Spec.program_id);
    Slsp0005Block& b = b_;
    std::array<ArgView, 88> a{};
    std::size_t i = 0;
    for (const ArgView v :
         {arg(b.event), arg(b.invoice_type), arg(b.invoice_number), arg(b.customer_type), arg(b.customer_code),
          arg(b.customer_id_kind), arg(b.customer_cnpj), arg(b.customer_cpf), arg(b.customer_short_name),
          arg(b.customer_state_registration), arg(b.customer_status), arg(b.customer_street),
          arg(b.customer_house_number), arg(b.customer_address_complement), arg(b.customer_district),
          arg(b.customer_postal_code), arg(b.customer_city), arg(b.customer_country),
          arg(b.fiscal_document_type), arg(b.invoice_series), arg(b.invoice_subseries),
          arg(b.suframa_registration), arg(b.tax_office_registration), arg(b.invoice_state),
          arg(b.header_date1), arg(b.operation_nature), arg(b.operation_nature_text), arg(b.operation_type),
          arg(b.operation_type_text)})
        a[i++] = v;
    for (std::size_t f = 0; f < 5; ++f) a[i++] = ArgView{b.operation_flags.data() + f, 1};
    for (const ArgView v :
         {arg(b.operation_deducts_quantity), arg(b.operation_deducts_value), arg(b.operation_flag8),
          arg(b.operation_code2), arg(b.operation_direction), arg(b.header_date2), arg(b.header_date3),
          arg(b.freight_terms), arg(b.freight_terms_text), arg(b.payment_terms), arg(b.payment_terms_text),
          arg(b.transport_mode), arg(b.carrier_code), arg(b.redispatch_carrier_code), arg(b.invoice_location),
          arg(b.vehicle_plate), arg(b.vehicle_state), arg(b.transport_remark), arg(b.delivery_address_code),
          arg(b.billing_address_code), arg(b.pickup_address_code), arg(b.suframa_percent),
          arg(b.irrf_percent), arg(b.invoice_flag)})
        a[i++] = v;
    for (std::size_t f = 0; f < 3; ++f) a[i++] = ArgView{b.header_flags_1_3.data() + f, 1};
    for (const ArgView v : {arg(b.header_number1), arg(b.header_count1), arg(b.header_count2),
                            arg(b.header_count3), arg(b.deduct_order_quantity), arg(b.deduct_order_value),
                            arg(b.header_number2)})
        a[i++] = v;
    for (std::size_t f = 0; f < 2; ++f) a[i++] = ArgView{b.header_flags_4_5.data() + f, 1};
    for (Amount& amount : b.header_amounts) a[i++] = arg(amount);
    for (const ArgView v : {arg(b.representative_code), arg(b.number_optional_flag), arg(area_->user_id),
                            arg(caller), arg(b.mode), arg(b.result), arg(area_->company), arg(area_->unit),
                            arg(area_->database_type), env_, conn_})
        a[i++] = v;
    Registry::instance().call(kReader, Args(a.data(), i));
}

// A new invoice: the customer's and the invoice's values cleared, the
// unit's defaults taken.
void SLSP0005::prepare_new() {
    Slsp0005Block& b = b_;
    b.customer_code = Num<5>{};
    b.customer_cnpj = Num<15>{};
    b.customer_cpf = Num<11>{};
    clear_customer_read();
    b.header_date1 = Num<8>{};
    b.header_date2 = Num<8>{};
    b.header_date3 = Num<8>{};
    b.redispatch_carrier_code = Num<5>{};
    b.invoice_location.clear();
    b.vehicle_plate.clear();
    b.vehicle_state.clear();
    b.transport_remark.clear();
    b.delivery_address_text.clear();
    b.billing_address_text.clear();
    b.suframa_percent = Rate{};
    b.irrf_percent = Rate{};
    b.invoice_flag.clear();
    b.header_flags_1_3.clear();
    b.header_flags_4_5.clear();
    b.header_number1 = Num<10>{};
    b.header_number2 = Num<10>{};
    b.header_count1 = Num<2>{};
    b.header_count2 = Num<2>{};
    b.header_count3 = Num<2>{};
    b.deduct_order_quantity.clear();
    b.deduct_order_value.clear();
    for (Amount& a : b.header_amounts) a = Amount{};
    b.representative_code = Num<5>{};
    b.pickup_address_code.set("00");
    b.transport_mode = b.default_transport_mode;
    b.carrier_code = b.default_carrier;
    b.delivery_address_code = b.default_delivery_address;
    b.billing_address_code = b.default_billing_address;
    // The names beside codes that were just cleared or replaced go too,
    // so that no name of the previous invoice stays on the new one; the
    // default carrier's own name is read back.
    b.representative_short_name.clear();
    b.redispatch_carrier_short_name.clear();
    b.carrier_short_name.clear();
    if (!b.carrier_code.value().is_zero()) {
        carrier();
        set_result(0);
    }
}

}  // namespace erp::sls::slsp0005
