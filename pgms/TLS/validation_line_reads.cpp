// TLSP0002's validation run: the routine reads the line checks make (the
// order, the item's registers, the delivery, the exchange rate, the
// person, the classification and the billing data), each with its
// argument list.
#include "messages/1100.hpp"
#include "pgms/TLS/validation_steps.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00007.hpp"
#include "routines/CHK/CHK00016.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00050.hpp"
#include "routines/CHK/CHK00073.hpp"
#include "routines/CHK/CHK00078.hpp"
#include "routines/CHK/CHK00115.hpp"
#include "routines/CHK/CHK00149.hpp"
#include "routines/CHK/CHK00189.hpp"

namespace erp::tls {

// CHK00149 function "1": the order's header and supplier.
void ValidationRun::order_header_call() {
    Order& o = order_;
    Text<1> op("1");
    Text<1> read_option = run_.stock().order_read_option;
    call(routines::CHK00149, op, line_.order_kind, line_.order_number, o.delivery_key, o.partner_type,
         o.partner_code, user_data_.codes[3], user_data_.codes[0], o.codes[0], o.codes[1], o.codes[2], o.t3, o.t1,
         o.n5, o.history_key, o.n8, o.n2a, o.n2b, o.partner_cnpj, o.partner_cpf, o.partner_kind, o.t20,
         o.delivery_text, read_option, o.person_code, s_.result, run_.session.company, run_.session.unit,
         run_.session.database_type, run_.env, run_.conn);
}

// CHK00115 function "4": the order line, its item, unit, factor, currency,
// price and added values.
void ValidationRun::order_line_call() {
    Order& o = order_;
    Text<1> op("4");
    Text<8> program(kProgramId);
    call(routines::CHK00115, op, line_.order_kind, line_.order_number, line_.order_line, o.item, o.n10,
         o.revision, o.person_code, o.unit, o.factor, o.currency, o.price, o.added[0], o.added[1], o.rate, o.date,
         o.t2, o.n2c, o.n2d, o.person_status, item_description_, run_.session.user_id, program, s_.result,
         run_.session.company, run_.session.unit, run_.session.database_type, run_.env, run_.conn);
}

// CHK00050 function "5": the item of the supplier's own code in its price
// history.
void ValidationRun::item_history_call() {
    Text<1> op("5");
    Num<8> n8a, n8b;
    Num<10, 2> amount;
    Num<3> n3;
    Num<8, 3> q1, q2;
    Text<5> t5;
    Text<20> t20;
    call(routines::CHK00050, op, line_.item, s_.supplier_partner_type, s_.supplier_code, n8a, amount, n3,
         line_.quoted_item, q1, t5, order_.history_key, partner_.short_name, user_data_.codes[0], partner_.codes[0],
         t20, q2, n8b, s_.result, run_.session.company, run_.session.unit, run_.session.database_type, run_.env,
         run_.conn);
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
    Text<1> a, b, c, d, e, f;
    Num<2, 2> p;
    Num<8> n8;
    Text<10> t10;
    Num<8, 3> q[7];
    Num<4> n4[4];
    Num<2, 2> p2;
    call(routines::CHK00016, op, line_.item, a, b, p, n8, c, t10, q[0], n4[0], d, n4[1], n4[2], n4[3], e,
         q[1], q[2], q[3], q[4], q[5], q[6], p2, receipt_tolerance_, user_data_.codes[1], f, s_.result,
         run_.session.company, run_.session.unit, run_.session.database_type, run_.env, run_.conn);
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
    call(routines::CHK00078, op, line_.order_kind, line_.order_number, order_.delivery_key,
         user_data_.codes[3], order_.delivery_text, line_.order_line, item_unit_, order_.unit, order_.factor,
         line_.order_instalment, delivery_dates_[0], delivery_dates_[1], delivery_dates_[2], delivery_ordered_,
         delivery_received_, delivery_third_, delivery_open_, s_.result, run_.session.company, run_.session.unit,
         run_.session.database_type, run_.env, run_.conn);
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
    Text<55> name;
    Text<2> t2a, t2b, t2c;
    Num<8> n8[4];
    Text<15> t15a, t15b;
    Text<1> t1[3];
    Num<5> n5;
    Text<20> t20;
    Text<1> t1b;
    Text<3> t3;
    Text<1> f[13];
    call(routines::CHK00007, op, person_code_, name, t2a, n8[0], n8[1], n8[2], n8[3], t15a,
         order_.person_status, t1[0], t1[1], t1[2], n5, t2b, t2c, t20, t1b, t3, t15b, f[0], f[1], f[2], f[3], f[4],
         f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], s_.result, run_.session.company, run_.session.unit,
         run_.session.database_type, run_.env, run_.conn);
}

// CHK00025 with the line's item and classification; `registered` takes the
// classification registered for the item.
void ValidationRun::classification_call(char code, Text<15>& registered) {
    Text<1> op(std::string_view(&code, 1));
    Text<40> t40;
    Num<2, 2> p[3];
    Text<4> t4;
    Text<1> a, b, d;
    Text<2> c;
    Num<7> n7;
    Text<3> t3;
    Num<2> n2;
    Num<4> n4;
    Text<1> e;
    call(routines::CHK00025, op, line_.item, line_.ncm, t40, p[0], p[1], p[2], t4, a, b, c, d,
         registered, n7, t3, n2, n4, e, s_.result, run_.session.company, run_.session.unit,
         run_.session.database_type, run_.env, run_.conn);
}

// CHK00073 function "3": the item's billing data for returns.
void ValidationRun::billing_check() {
    Text<1> op("3");
    Text<4> a;
    Num<4> b;
    Text<1> c;
    Num<2, 2> p[5];
    Text<1> d;
    Num<8> e;
    Text<11> t[10];
    Text<2> f;
    Text<1> g;
    Text<3> h;
    Num<8, 3> q[3];
    call(routines::CHK00073, op, line_.item, a, b, c, p[0], p[1], p[2], p[3], p[4], d, e, t[0], t[1],
         t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], item_kind_10_, f, g, h, q[0], q[1], q[2], s_.result,
         run_.session.company, run_.session.unit, run_.session.database_type, run_.env, run_.conn);
    if (!ok()) add(s_.line_errors, messages::kItemHasNoReturnBillingData);
}

}  // namespace erp::tls
