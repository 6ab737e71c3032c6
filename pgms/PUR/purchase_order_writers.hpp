// The arguments of the purchase-order writers, by name, as the order screens
// call them (PURP0008 typed orders, PURP0009 orders from a price
// collection, PURP0010 orders from requisitions). A screen fills the record
// with designated initializers, in the writer's order: an argument left out,
// or put in another's place, does not compile, and each member takes only
// the field it holds (field_arg.hpp). `call_order_writer` hands the record
// and the session tail to its writer and answers the call's return code.
//
// The writers themselves (what they write) are in purchase_order_writers.cpp
// and, for the delivery removal, in pgms/DEL/DA057R01.cpp.
#pragma once

#include <string_view>
#include <vector>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/shared/session_areas.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

using pgms::FieldArg;
using pgms::SessionTail;
using pgms::as;

// The routine at `path` with `own` arguments, in their order, and the tail.
int call_with_tail(std::string_view path, std::vector<ArgView> own, const SessionTail& tail);

using OrderQuantity = Num<8, 3>;
using OrderPrice = Num<10, 2>;
using OrderFactor = Num<8, 7>;

// DA053N01: a new order header; a zero number draws the next one and hands
// it back in `order_number`.
struct OrderHeaderInsert {
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;  // in and out
    FieldArg<Num<2>> revision;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Num<5>> supplier;
    FieldArg<Text<16>> offer;
    FieldArg<Text<2>> buyer;
    FieldArg<Text<2>> expediter;
    FieldArg<Text<2>> delivery_place;
    FieldArg<Text<2>> billing_place;
    FieldArg<Text<2>> collection_place;
    FieldArg<Text<3>> freight;
    FieldArg<Num<5>> carrier;
    FieldArg<Text<2>> payment_term;
    FieldArg<Num<8>> issue_date;  // day, month, year
    FieldArg<Text<15>> user;
    FieldArg<Text<1>> mode;
};

// DA053C01: the header changed; "loaded" is the value as read.
struct OrderHeaderUpdate {
    FieldArg<Num<1>> change_indicator;
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<2>> revision;
    FieldArg<Text<15>> user_recorded;
    FieldArg<Num<8>> date_recorded;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Text<1>> supplier_type_loaded;
    FieldArg<Num<5>> supplier;
    FieldArg<Num<5>> supplier_loaded;
    FieldArg<Text<16>> offer;
    FieldArg<Text<2>> buyer;
    FieldArg<Text<2>> buyer_loaded;
    FieldArg<Text<2>> expediter;
    FieldArg<Text<2>> delivery_place;
    FieldArg<Text<2>> billing_place;
    FieldArg<Text<2>> collection_place;
    FieldArg<Text<3>> freight;
    FieldArg<Num<5>> carrier;
    FieldArg<Text<2>> payment_term;
    FieldArg<Num<8>> issue_date;
    FieldArg<Num<8>> issue_date_loaded;
    FieldArg<Text<10>> purchasing_params;  // purchasing parameters 2 to 11
    FieldArg<Text<5>> company_params;      // company parameters 228 to 232
    FieldArg<Text<15>> user;
};

// DA056N01: a new order line.
struct OrderLineInsert {
    FieldArg<Text<1>> param_221;  // company parameters 221, 226 and 225
    FieldArg<Text<1>> param_226;
    FieldArg<Text<1>> param_225;
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<8>> issue_date;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Num<5>> supplier;
    FieldArg<Text<2>> payment_term;
    FieldArg<Num<2>> line;
    FieldArg<Text<16>> item;
    FieldArg<Text<50>> supplier_item;
    FieldArg<Text<2>> drawing_revision;
    FieldArg<Text<4>> stock_unit;
    FieldArg<Text<11>> account;
    FieldArg<Num<10>> requisition;
    FieldArg<Num<2>> requisition_revision;
    FieldArg<Num<8>> requisition_issued;
    FieldArg<Num<8>> requisition_effective;
    FieldArg<Text<15>> application;
    FieldArg<Text<2>> destination;
    FieldArg<Text<8>> requester;
    FieldArg<Text<4>> purchase_unit;
    FieldArg<OrderFactor> factor;
    FieldArg<Text<5>> currency;
    FieldArg<OrderPrice> unit_value;
    FieldArg<SNum<10, 2>> value_1;
    FieldArg<SNum<10, 2>> value_2;
    FieldArg<Num<2, 2>> ipi;
    FieldArg<Num<8>> base_date;
    FieldArg<Text<2>> reference;
    FieldArg<Num<2>> line_count;  // the header's count of lines
    FieldArg<Text<2>> buyer;
    FieldArg<Text<10>> commodity;
    FieldArg<OrderPrice> requisition_value;
    FieldArg<Text<15>> user;
};

// DA056C01: an order line changed.
struct OrderLineUpdate {
    FieldArg<Text<1>> param_226;
    FieldArg<Text<1>> param_225;
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<8>> issue_date;
    FieldArg<Text<2>> buyer;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Num<5>> supplier;
    FieldArg<Text<2>> payment_term;
    FieldArg<Num<2>> line;
    FieldArg<Text<16>> item;
    FieldArg<Text<50>> supplier_item;
    FieldArg<Text<10>> commodity;
    FieldArg<Text<8>> requester;
    FieldArg<Text<8>> requester_loaded;
    FieldArg<Text<15>> application;
    FieldArg<Text<15>> application_loaded;
    FieldArg<OrderFactor> factor;
    FieldArg<OrderFactor> factor_loaded;
    FieldArg<Text<4>> purchase_unit;
    FieldArg<Text<2>> reference;
    FieldArg<Num<8>> base_date;
    FieldArg<OrderPrice> unit_value;
    FieldArg<OrderPrice> unit_value_loaded;
    FieldArg<Text<5>> currency;
    FieldArg<Text<5>> currency_loaded;
    FieldArg<Text<5>> default_currency;
    FieldArg<SNum<10, 2>> value_1;
    FieldArg<SNum<10, 2>> value_2;
    FieldArg<Num<2, 2>> ipi;
};

// DA056R01: an order line removed with its deliveries.
struct OrderLineRemoval {
    FieldArg<Text<1>> code;  // "2"
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<2>> line;
    FieldArg<Num<2>> line_count;  // the header's count after the removal
    FieldArg<Num<8>> issue_date;
    FieldArg<Text<2>> buyer;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Num<5>> supplier;
    FieldArg<Text<8>> requester_loaded;
    FieldArg<Text<10>> commodity;
    FieldArg<Text<15>> application_loaded;
    FieldArg<OrderQuantity> ordered_total;
    FieldArg<Num<8>> base_date_loaded;
    FieldArg<OrderPrice> unit_value_loaded;
    FieldArg<OrderFactor> factor_loaded;
    FieldArg<Text<5>> currency_loaded;
    FieldArg<Text<5>> default_currency;
    FieldArg<Text<1>> lines_mode;
};

// What both delivery inserts take last, of the line and its order.
struct DeliveryLineData {
    FieldArg<Text<10>> commodity;
    FieldArg<Text<15>> application;
    FieldArg<Text<8>> requester;
    FieldArg<OrderPrice> unit_value;
    FieldArg<OrderFactor> factor;
    FieldArg<Text<5>> currency;
    FieldArg<Text<5>> default_currency;
    FieldArg<Text<2>> buyer;
    FieldArg<Num<8>> issue_date;
    FieldArg<Num<8>> base_date;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Num<5>> supplier;
    FieldArg<Text<1>> mode;
};

// DA057N01: a delivery of a typed line, drawing on one requisition
// instalment.
struct OrderDeliveryInsert {
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<2>> line;
    FieldArg<Num<2>> installment;
    FieldArg<Num<8>> expected_date;
    FieldArg<Num<8>> contract_date;
    FieldArg<OrderQuantity> ordered;
    FieldArg<Num<10>> requisition;
    FieldArg<Num<2>> requisition_installment;
    FieldArg<Num<8>> need_date;
    FieldArg<Num<8>> requisition_issued;
    FieldArg<Num<8>> requisition_effective;
    FieldArg<OrderQuantity> requested;
    FieldArg<OrderQuantity> on_orders;  // out: the instalment's quantity on orders
    FieldArg<Text<50>> project;
    FieldArg<Num<10>> unused_16;
    FieldArg<Text<16>> item;
    FieldArg<Num<2>> deliveries;  // the line's count of deliveries
    FieldArg<Num<2>> requisition_installments;
    DeliveryLineData data;
};

// DA057N02: the deliveries of a generated line, the open quantity of the
// requisition spread over its instalments.
struct GeneratedDeliveryInsert {
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<2>> line;
    FieldArg<Num<10>> requisition;
    FieldArg<Num<8>> requisition_issued;
    FieldArg<Num<8>> requisition_effective;
    FieldArg<OrderQuantity> open_quantity;
    FieldArg<Num<2>> installments;
    FieldArg<Num<2>> installments_again;  // the same count a second time
    FieldArg<Num<10>> unused_10;
    FieldArg<Text<16>> item;
    DeliveryLineData data;
};

// DA057C01: a delivery changed.
struct OrderDeliveryUpdate {
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<2>> line;
    FieldArg<Num<2>> installment;
    FieldArg<Num<8>> need_date;
    FieldArg<Num<8>> date_4;
    FieldArg<Num<8>> expected_date;
    FieldArg<Num<8>> contract_date;
    FieldArg<Num<8>> contract_date_loaded;
    FieldArg<OrderQuantity> ordered;
    FieldArg<OrderQuantity> ordered_loaded;
    FieldArg<OrderQuantity> accepted;
    FieldArg<Num<8>> issue_date;
    FieldArg<Text<2>> buyer;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Num<5>> supplier;
    FieldArg<Text<8>> requester;
    FieldArg<Text<10>> commodity;
    FieldArg<Text<15>> application;
    FieldArg<OrderPrice> unit_value;
    FieldArg<OrderFactor> factor;
    FieldArg<Text<5>> currency;
    FieldArg<Text<5>> default_currency;
    FieldArg<Text<15>> user;
};

// DA057R01: a delivery removed.
struct OrderDeliveryRemoval {
    FieldArg<Text<1>> code;  // "3"
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<2>> line;
    FieldArg<Num<2>> installment;
    FieldArg<Num<2>> deliveries;  // the line's count after the removal
    FieldArg<Num<8>> issue_date;
    FieldArg<Text<2>> buyer;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Num<5>> supplier;
    FieldArg<Text<8>> requester;
    FieldArg<Text<10>> commodity;
    FieldArg<Text<15>> application;
    FieldArg<OrderQuantity> ordered_loaded;
    FieldArg<Num<8>> contract_date_loaded;
    FieldArg<OrderPrice> unit_value;
    FieldArg<OrderFactor> factor;
    FieldArg<Text<5>> currency;
    FieldArg<Text<5>> default_currency;
};

// What the deliveries of a generated line take beside the line's own
// fields.
struct GeneratedDeliveries {
    FieldArg<OrderQuantity> open_quantity;  // the requisition's, spread over its instalments
    FieldArg<Num<2>> installments;
    FieldArg<Text<5>> default_currency;
    FieldArg<Text<1>> mode;
};

int call_order_writer(const OrderHeaderInsert& c, const SessionTail& tail);
int call_order_writer(const OrderHeaderUpdate& c, const SessionTail& tail);
int call_order_writer(const OrderLineInsert& c, const SessionTail& tail);
int call_order_writer(const OrderLineUpdate& c, const SessionTail& tail);
int call_order_writer(const OrderLineRemoval& c, const SessionTail& tail);
int call_order_writer(const OrderDeliveryInsert& c, const SessionTail& tail);
int call_order_writer(const GeneratedDeliveryInsert& c, const SessionTail& tail);
int call_order_writer(const OrderDeliveryUpdate& c, const SessionTail& tail);
int call_order_writer(const OrderDeliveryRemoval& c, const SessionTail& tail);


// A line generated from a requisition: the line (DA056N01), then its
// deliveries (DA057N02) with the line's order, requisition, item and price.
// The first non-zero return code, or 0.
int insert_generated_line(const OrderLineInsert& line, const GeneratedDeliveries& d, const SessionTail& tail);

}  // namespace erp::pur
