// The arguments of the purchasing readers called with long lists, by name:
// the CF document reader PURV0001 (PURP0001), the customs guide reader
// PURV0002 (PURP0002), the company e-mail reader PURV0005 (PURP0005), the
// additional-addresses reader PURV0007 (PURP0007), the purchase-order
// reader PURV0008 (PURP0008), the price-collection reader PURV0009
// (PURP0009), the list of generated order lines CHK00243 (PURP0010) and the
// requisition reader CHK00013 (PURP0008, PURP0010). A screen fills the
// record with designated initializers, in the routine's order: an argument
// left out, or put in another's place, does not compile, and each member
// takes only the field it holds (pgms/common/field_arg.hpp).
// `call_reader` hands the record and its tail to the routine and answers
// the call's return code.
#pragma once

#include "pgms/PUR/PURP0005.hpp"
#include "pgms/PUR/PURP0008.hpp"
#include "pgms/PUR/address_rows.hpp"
#include "pgms/PUR/purchase_order_writers.hpp"
#include "pgms/PUR/requisition_orders.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

using ReaderOperation = Text<18>;

// The company as PURV0005 and PURV0007 both read it.
struct CompanyReadHead {
    FieldArg<ReaderOperation> operation;
    FieldArg<Text<1>> company_type;
    FieldArg<Num<5>> company_code;
    FieldArg<Num<15>> cgc;   // out
    FieldArg<Num<11>> cpf;   // out
    FieldArg<Text<20>> short_name;  // out
    FieldArg<Text<2>> status;       // out
    FieldArg<Text<1>> doc_flag;     // out: CGC or CPF
    FieldArg<Text<1>> access;
};

// The head of the screen's company fields, for `operation`.
CompanyReadHead company_read_head(ReaderOperation& operation, CompanyMailHead& c);

// PURV0005: the company and its e-mail lists, 500 characters each.
struct CompanyMailRead {
    CompanyReadHead head;
    FieldArg<Text<500>> nfe_sending;
    FieldArg<Text<500>> nfe_copy;
    FieldArg<Text<500>> quality;
    FieldArg<Text<500>> collection_letter;
    FieldArg<Text<500>> purchase_order;
    FieldArg<Text<1>> mode;
    FieldArg<Text<15>> user;
    FieldArg<Text<8>> caller;  // the calling program's id
    FieldArg<Num<5>> result;
};

// PURV0007: the company and its address rows.
using AddressRowsBytes = Text<kAddressRows * sizeof(AddressRow)>;
struct AddressRowsRead {
    CompanyReadHead head;
    FieldArg<Text<20>> identification;  // not used
    FieldArg<Text<50>> address;         // not used
    FieldArg<AddressRowsBytes> rows;    // out
    FieldArg<Num<3>> row_count;         // out
    FieldArg<Text<1>> mode;
    FieldArg<Text<15>> user;
    FieldArg<Text<8>> caller;
    FieldArg<Num<5>> result;
};

// PURV0009: a price collection, its comparison rows and the order lines of
// the row chosen.
struct CollectionRead {
    FieldArg<ReaderOperation> operation;
    FieldArg<Num<10>> collection;
    FieldArg<Text<2>> buyer;        // out
    FieldArg<Text<20>> buyer_name;  // out
    FieldArg<Text<1>> buyer_status;  // out
    FieldArg<Num<2>> revision;       // out
    FieldArg<Num<8>> created;        // out, day, month, year
    FieldArg<Num<8>> updated;        // out
    FieldArg<Num<8>> closed;         // out
    FieldArg<Num<10>> locked_requisition;  // out: the one whose lock was refused
    FieldArg<Num<3>> row_count;            // out
    FieldArg<Text<kSummaryRows * kSummaryRowWidth>> summary;  // out
    FieldArg<Text<1>> supplier_type;  // the chosen row's
    FieldArg<Num<5>> supplier;
    FieldArg<Text<2>> payment;
    FieldArg<Text<15>> application;
    FieldArg<Text<1>> split;         // "S": rows split by application
    FieldArg<Num<5>> line_count;     // out
    FieldArg<Text<kOrderLineRows * kOrderLineWidth>> lines;  // out
    FieldArg<Text<1>> mode;
    FieldArg<Num<5>> result;
    FieldArg<Text<15>> user;
    FieldArg<Text<8>> caller;
};

// CHK00243: the list of the order lines generated from requisitions.
struct GeneratedLineList {
    FieldArg<Text<1>> operation;
    FieldArg<Num<10>> requisition;
    FieldArg<Text<16>> item;
    FieldArg<Text<55>> description;
    FieldArg<Text<1>> origin;
    FieldArg<Text<4>> unit;
    FieldArg<OrderQuantity> open_quantity;
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<2>> order_line;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Num<5>> supplier;
    FieldArg<Text<20>> supplier_name;
    FieldArg<Text<1>> line_mode;  // "I" a new order's line, "A" one added to an open order
    FieldArg<Num<10>> list_number;  // in and out
    FieldArg<Num<5>> result;
};

// PURV0001: a CF document's header, or the purchase data of one of its
// items, for PURP0001 by the screen's event.
struct CfItemRead {
    FieldArg<ReaderOperation> operation;  // the screen's event
    FieldArg<Num<10>> cf_number;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Num<5>> supplier;
    FieldArg<Text<20>> header_text;
    FieldArg<Num<8>> header_number;
    FieldArg<Text<16>> item;
    FieldArg<Text<2>> cf_code;
    FieldArg<Text<1>> cf_flag;
    FieldArg<Text<4>> purchase_unit;
    FieldArg<OrderFactor> factor;
    FieldArg<Text<5>> currency;
    FieldArg<OrderPrice> unit_value;
    FieldArg<SNum<10, 2>> additional_1;
    FieldArg<SNum<10, 2>> additional_2;
    FieldArg<Num<2, 2>> item_rate;
    FieldArg<Text<2>> reference;
    FieldArg<Num<3>> lead_time;
    FieldArg<Num<3>> cf_extra_number;
    FieldArg<Text<15>> user;
    FieldArg<Text<8>> caller;             // the calling program's id
    FieldArg<Text<1>> mode;               // out
    FieldArg<Num<5>> result;
};

// PURV0002: the customs guide of an import order's instalment, for
// PURP0002, with its 16 expense names and their percentage and value pairs.
using GuideExpenseNames = Text<160>;
using GuideExpenses = Text<272>;
struct GuideRead {
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<2>> line;
    FieldArg<Num<2>> instalment;
    FieldArg<Text<15>> guide;
    FieldArg<Num<8>> due_date;            // out, day, month, year
    FieldArg<Num<8>> remittance_date;     // out
    FieldArg<Num<8>> loss_date;           // out
    FieldArg<Num<8>> shipment_date;       // out
    FieldArg<Text<10>> guide_code;        // out
    FieldArg<OrderPrice> guide_value;     // out
    FieldArg<Text<10>> broker;            // out
    FieldArg<Text<20>> shipment_place;    // out
    FieldArg<Text<20>> storage_place;     // out
    FieldArg<GuideExpenseNames> names;    // out
    FieldArg<GuideExpenses> expenses;     // out
    FieldArg<Text<8>> caller;             // the calling program's id
    FieldArg<Text<15>> user;
    FieldArg<Text<1>> mode;               // out
    FieldArg<Num<5>> result;
};

// PURV0008: a purchase order for PURP0008 by the screen's event: its
// header, its lines, the deliveries of a line with the open instalments of
// its requisition, or a text.
using OrderLineRows = Text<sizeof(Purp0008LineRow) * 99>;
using OrderDeliveryRows = Text<sizeof(Purp0008DeliveryRow) * 99>;
using OrderInstalmentRows = Text<sizeof(Purp0008InstalmentRow) * 99>;
struct OrderRead {
    FieldArg<ReaderOperation> operation;   // the screen's event
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<2>> revision;             // out, the header's 4-23
    FieldArg<Text<15>> user_reg;
    FieldArg<Num<8>> date_reg;
    FieldArg<Num<8>> issue_date;           // day, month, year
    FieldArg<Text<2>> buyer;
    FieldArg<Text<20>> buyer_name;
    FieldArg<Text<1>> buyer_active;
    FieldArg<Text<2>> expediter;
    FieldArg<Text<1>> supplier_type;
    FieldArg<Num<5>> supplier;
    FieldArg<Text<20>> supplier_name;
    FieldArg<Text<16>> offer;
    FieldArg<Text<2>> payment_term;
    FieldArg<Text<2>> delivery_place;
    FieldArg<Text<2>> billing_place;
    FieldArg<Text<2>> collection_place;
    FieldArg<Text<3>> transport;
    FieldArg<Text<1>> indicator;
    FieldArg<Num<5>> carrier;
    FieldArg<Num<2>> line_count;
    FieldArg<Num<4>> lines_last;           // out: the highest row in use
    FieldArg<Num<2>> lines_count;          // out
    FieldArg<OrderLineRows> lines;         // out, line n in row n
    FieldArg<Num<2>> line;                 // the current line
    FieldArg<Num<4>> deliveries_last;      // out
    FieldArg<Num<2>> deliveries_count;     // out
    FieldArg<OrderDeliveryRows> deliveries;  // out, the line's
    FieldArg<Num<10>> requisition;         // the line's requisition
    FieldArg<Num<2>> instalment_count;     // out
    FieldArg<OrderInstalmentRows> instalments;  // out, the requisition's open ones
    FieldArg<Text<kOrderTextWidth>> text;  // out, the order's or the line's
    FieldArg<Text<15>> user;
    FieldArg<Text<8>> caller;              // the calling program's id
    FieldArg<Text<1>> mode;                // out: "A" a header read
    FieldArg<Num<5>> result;
};

// CHK00013: a purchase requisition ("1" and "2" alike), its item and the
// application and destination it is for; the outputs are left as they were
// when the requisition is not found.
struct RequisitionRead {
    FieldArg<Text<1>> operation;
    FieldArg<Num<10>> requisition;
    FieldArg<Num<2>> revision;             // out
    FieldArg<Text<16>> item;               // out
    FieldArg<Text<2>> drawing_revision;    // out
    FieldArg<Text<55>> description;        // out, the item's
    FieldArg<Text<10>> commodity;          // out
    FieldArg<Num<8>> issued;               // out, day, month, year
    FieldArg<Num<8>> effective;            // out; zero: not effective
    FieldArg<Text<11>> account;            // out
    FieldArg<Text<15>> application;        // out
    FieldArg<Text<1>> application_ind;     // out
    FieldArg<Text<1>> allows_order;        // out: "N", the application takes no orders
    FieldArg<Text<2>> destination;         // out
    FieldArg<Text<20>> destination_name;   // out
    FieldArg<Text<4>> unit;                // out, the stock unit
    FieldArg<Text<8>> requester;           // out
    FieldArg<Text<2>> buyer;               // out
    FieldArg<Num<2>> instalments;          // out, how many
    FieldArg<OrderQuantity> quantity;      // out, the instalments' sum
    FieldArg<Num<5>> result;
};

// The tail CHK00243 takes: the database type and the two handles.
struct DatabaseTail {
    ArgView database_type, env, conn;
};

int call_reader(const CompanyMailRead& c, const SessionTail& tail);
int call_reader(const AddressRowsRead& c, const SessionTail& tail);
int call_reader(const CollectionRead& c, const SessionTail& tail);
int call_reader(const GeneratedLineList& c, const DatabaseTail& tail);
int call_reader(const RequisitionRead& c, const SessionTail& tail);
int call_reader(const OrderRead& c, const SessionTail& tail);
int call_reader(const CfItemRead& c, const SessionTail& tail);
int call_reader(const GuideRead& c, const SessionTail& tail);

}  // namespace erp::pur
