// TLSP0002's validation run: the routine reads the line checks make (the
// order, the item's registers, the delivery, the exchange rate, the
// person, the classification and the billing data), each with its
// argument list.
#include "messages/1100.hpp"
#include "pgms/TLS/validation_steps.hpp"
#include "pgms/common/application_call.hpp"
#include "pgms/common/item_billing_call.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/common/item_stock_call.hpp"
#include "pgms/common/order_check_calls.hpp"
#include "pgms/common/quotation_call.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00189.hpp"

namespace erp::tls {

namespace {

// The session's company, unit, database type and the run's two handles.
pgms::SessionTail tail_of(RunSession& run) {
    return {arg(run.session.company), arg(run.session.unit), arg(run.session.database_type), arg(run.env),
            arg(run.conn)};
}

}  // namespace

// CHK00149 function "1": the order's header and supplier.
void ValidationRun::order_header_call() {
    Order& o = order_;
    Text<1> op("1");
    Text<1> read_option = run_.stock().order_read_option;
    pgms::call_order_check({
        .function = op,
        .order_type = line_.order_kind,
        .order_number = line_.order_number,
        .revision = o.order_revision,
        .supplier_type = o.partner_type,
        .supplier = o.partner_code,
        .buyer = user_data_.codes[3],
        .expediter = user_data_.codes[0],
        .code_9 = o.codes[0],
        .code_10 = o.codes[1],
        .code_11 = o.codes[2],
        .code_12 = o.code_12,
        .flag_13 = o.flag_13,
        .number_14 = o.number_14,
        .payment_term = o.history_key,
        .date_16 = o.date_16,
        .number_17 = o.number_17,
        .line = o.line_18,
        .supplier_cnpj = o.partner_cnpj,
        .supplier_cpf = o.partner_cpf,
        .supplier_kind = o.partner_kind,
        .supplier_name = o.supplier_name,
        .buyer_name = o.delivery_text,
        .read_option = read_option,
        .person_code = o.person_code,
        .result = s_.result,
        .tail = tail_of(run_),
    });
}

// CHK00115 function "4": the order line, its item, unit, factor, currency,
// price and added values.
void ValidationRun::order_line_call() {
    Order& o = order_;
    Text<1> op("4");
    Text<8> program(kProgramId);
    pgms::call_order_line({
        .function = op,
        .order_type = line_.order_kind,
        .order_number = line_.order_number,
        .line = line_.order_line,
        .item = o.item,
        .number_6 = o.number_6,
        .revision = o.revision,
        .person_code = o.person_code,
        .unit = o.unit,
        .factor = o.factor,
        .currency = o.currency,
        .unit_price = o.price,
        .added_value_1 = o.added[0],
        .added_value_2 = o.added[1],
        .rate = o.rate,
        .date = o.date,
        .code_17 = o.code_17,
        .number_18 = o.number_18,
        .instalment = o.instalment_19,
        .person_status = o.person_status,
        .description = item_description_,
        .user_id = run_.session.user_id,
        .program = program,
        .result = s_.result,
        .tail = tail_of(run_),
    });
}

// CHK00050 function "5": the item of the supplier's own code in its price
// history.
void ValidationRun::item_history_call() {
    Text<1> op("5");
    pgms::QuotationAnswers answers;
    pgms::QuotationCall c =
        answers.call(op, line_.item, s_.supplier_partner_type, s_.supplier_code, s_.result, tail_of(run_));
    c.supplier_item = line_.quoted_item;
    c.payment_term = order_.history_key;
    c.supplier_name = partner_.short_name;
    c.supplier_dili = user_data_.codes[0];
    c.supplier_status = partner_.codes[0];
    pgms::call_quotations(c);
}

// CHK00002 function "1": the item, its unit and its group.
void ValidationRun::item_call() {
    Text<1> op("1");
    Text<16> t16a, t16b;
    Text<10> t10;
    Text<40> t40;
    Num<8, 3> q[3];
    call(routines::CHK00002, op, line_.item, item_description_, item_unit_, item_group_, t16a, t10, t16b,
         t40, q[0], q[1], q[2], s_.result, run_.session.company, run_.session.unit, run_.session.database_type,
         run_.env, run_.conn);
}

// CHK00003 function "2": the item's flags.
void ValidationRun::item_flags_call() {
    Text<1> op("2");
    Text<15> t15;
    Text<2> t2a, t2b;
    Text<1> t1;
    Text<3> t3;
    call(routines::CHK00003, op, line_.item, item_kind_3_, t15, t2a, t1, t3, order_.revision, t2b,
         user_data_.codes[2], s_.result, run_.session.company, run_.session.unit, run_.session.database_type,
         run_.env, run_.conn);
}

// CHK00016 function "2": the item's purchase data, its receipt tolerance.
void ValidationRun::item_purchase_call() {
    Text<1> op("2");
    pgms::ItemStockAnswers answers;
    pgms::ItemStockCall c = answers.call(op, line_.item, s_.result, tail_of(run_));
    c.receipt_tolerance = receipt_tolerance_;
    c.planner = user_data_.codes[1];
    pgms::call_item_stock(c);
}

// CHK00189 function "4": the item's fiscal data.
void ValidationRun::item_fiscal_call() {
    Text<1> op("4");
    Num<2> n2;
    Text<11> t11[4];
    Text<15> t15;
    Text<2> t2;
    Num<8, 7> n15;
    Num<8> n8;
    call(routines::CHK00189, op, line_.item, n2, t11[0], t11[1], t11[2], t11[3], t15, t2, item_kind_10_,
         n15, n8, s_.result, run_.session.company, run_.session.unit, run_.session.database_type, run_.env,
         run_.conn);
}

// CHK00078 function "4": the delivery instalment of the order line.
void ValidationRun::delivery_call() {
    Text<1> op("4");
    pgms::call_instalment({
        .function = op,
        .order_type = line_.order_kind,
        .order_number = line_.order_number,
        .revision = order_.order_revision,
        .buyer = user_data_.codes[3],
        .buyer_name = order_.delivery_text,
        .line = line_.order_line,
        .item_unit = item_unit_,
        .order_unit = order_.unit,
        .factor = order_.factor,
        .instalment = line_.order_instalment,
        .dates = {delivery_dates_[0], delivery_dates_[1], delivery_dates_[2]},
        .ordered = delivery_ordered_,
        .received = delivery_received_,
        .third = delivery_third_,
        .open = delivery_open_,
        .result = s_.result,
        .tail = tail_of(run_),
    });
}

// The order's price in the national currency: the rate of the line's
// quotation date for an order of type "I", of the delivery's third date
// for any other, rounded half up to 2 decimals.
void ValidationRun::convert_order_currency() {
    Num<8> rate_date = line_.quote_date;  // RATE-DATE, year, month, day
    if (!line_.converted_at_quote_date()) rate_date = ymd(delivery_dates_[2]);
    call(routines::CHK00042, order_.currency, rate_date, exchange_rate_, run_.session.database_type,
         run_.env, run_.conn);
    order_.price.set((order_.price.value() * exchange_rate_.value()).rounded(2));
}

// CHK00007 function "1" with the person code.
void ValidationRun::person_call() {
    Text<1> op("1");
    pgms::ApplicationAnswers answers;
    pgms::ApplicationCall c = answers.call(op, person_code_, s_.result, tail_of(run_));
    c.status = order_.person_status;
    pgms::call_application(c);
}

// CHK00025 with the line's item and classification; `registered` takes the
// classification registered for the item.
void ValidationRun::classification_call(char code, Text<15>& registered) {
    Text<1> op(std::string_view(&code, 1));
    pgms::ItemFiscalAnswers answers;
    pgms::ItemFiscalCall c = answers.call(op, line_.item, s_.result, tail_of(run_));
    c.tax_class = line_.ncm;
    c.classification = registered;
    pgms::call_item_fiscal(c);
}

// CHK00073 function "3": the item's billing data for returns.
void ValidationRun::billing_check() {
    Text<1> op("3");
    pgms::ItemBillingAnswers answers;
    pgms::ItemBillingCall c = answers.call(op, line_.item, s_.result, tail_of(run_));
    c.origin = item_kind_10_;
    pgms::call_item_billing(c);
    if (!ok()) add(s_.line_errors, messages::kItemHasNoReturnBillingData);
}

}  // namespace erp::tls
