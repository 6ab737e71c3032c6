// The reader call of the invoice-from-shipping-order screen: the 33
// parameters its reader SLSV0010 takes on every call (SHIPPING-ORDER-CALL,
// each by reference), and SHIPPING-LINE-ROW, one of the 99 rows of
// SHIPPING-LINE-TABLE.
//
// SHIPPING-LINE-ROW is the row of the line table that the document
// generators read (pgms::LineTableRow, pgms/common/invoice_line_table.hpp):
// one type, whose field names are the reader's. The reader fills the fields
// asserted below and leaves the others as it initialised them (digit fields
// zeros, text fields blanks); the line checker CHK00177 completes the kind
// (byte 252), the stock-reduction flag (byte 260) and the fiscal fields.
//
// A charge row (a freight, insurance or other-charge item of a sales order,
// "OUTROS-OE") has the same layout as a line row, with these values of its
// own: LINE-NUMBER counts on from the last line stored, SHIPPING-QUANTITY
// and LINE-QUANTITY hold 1.000, NET-WEIGHT holds zero, and the sales order,
// order line and installment come from the charge item's installment.
//
// Every field is a char array, so these structs have alignment 1; their
// sizes and the row's offsets are checked below.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/invoice_line_table.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/SLS/SLSV0010.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

inline constexpr std::string_view kSlsv0010Path = routines::SLSV0010;

// SHIPPING-LINE-ROW (523 bytes, offsets from 0) and SHIPPING-LINE-TABLE
// (99 rows, 51777 bytes; row k starts at (k - 1) x 523).
using ShippingLineRow = pgms::LineTableRow;
using ShippingLineTable = pgms::InvoiceLineTable;
inline constexpr std::size_t kShippingLineRows = pgms::kLineTableRows;
inline constexpr std::size_t kShippingLineRowWidth = 523;

// The item codes of the charge items: an item code that begins with one of
// these is a freight, insurance or other charge.
inline constexpr std::string_view kChargeItemPrefixes[] = {"FRETE", "SEGURO", "OUTRAS"};

// The operations, as the screen's event names.
inline constexpr std::string_view kReadShippingOrder = "NUMERO-OE";
inline constexpr std::string_view kReadShippingLines = "LINHA-OE";
inline constexpr std::string_view kReadOrderCharges = "OUTROS-OE";

// The 33 parameters, in order: (position, name, type).
#define ERP_SLSV0010_FIELDS(X)                   \
    X(1, operation_code, Text<18>)               \
    X(2, shipping_order_number, Num<10>)         \
    X(3, customer_type, Text<1>)                 \
    X(4, customer_code, Num<5>)                  \
    X(5, customer_id_kind, Text<1>)              \
    X(6, customer_cnpj, Num<15>)                 \
    X(7, customer_cpf, Num<11>)                  \
    X(8, customer_short_name, Text<20>)          \
    X(9, customer_state_registration, Text<15>)  \
    X(10, customer_state, Text<2>)               \
    X(11, carrier_code, Num<5>)                  \
    X(12, issue_date, Num<8>)                    \
    X(13, stock_location, Text<10>)              \
    X(14, status_text, Text<9>)                  \
    X(15, shipping_order_status, Text<1>)        \
    X(16, redispatch_carrier, Num<5>)            \
    X(17, representative_code, Text<5>)          \
    X(18, payment_terms_code, Text<2>)           \
    X(19, delivery_terms_code, Text<2>)          \
    X(20, transport_terms_code, Text<2>)         \
    X(21, delivery_location, Text<2>)            \
    X(22, billing_location, Text<2>)             \
    X(23, shipping_line_table, ShippingLineTable) \
    X(24, line_count, Num<3>)                    \
    X(25, record_mode, Text<1>)                  \
    X(26, result_code, Num<5>)                   \
    X(27, user_id, Text<15>)                     \
    X(28, caller_program_id, Text<8>)            \
    X(29, company, Text<2>)                      \
    X(30, unit, Text<8>)                         \
    X(31, database_type, Text<15>)               \
    X(32, henv, Bin4)                            \
    X(33, hdbc, Bin4)

// SHIPPING-ORDER-CALL: the reader call kept as one record.
struct ShippingOrderCall {
    ERP_NOTE_CALL_RECORD(ERP_SLSV0010_FIELDS, 33)

    // Row n (1 to 99) of SHIPPING-LINE-TABLE.
    ShippingLineRow& line(std::size_t n) { return shipping_line_table.rows[n - 1]; }
};

// Calls SLSV0010 with the whole record; returns the reader's last return
// code (the caller judges the call by result_code).
inline int call_slsv0010(ShippingOrderCall& call) { return lkp::call_note_reader(kSlsv0010Path, call); }

// The positions of USER-ID, CALLER-PROGRAM-ID, RECORD-MODE and RESULT-CODE.
inline constexpr lkp::NoteTail kSlsv0010Tail = {27, 28, 25, 26};

// The reader's three statements, for the session's company and unit and
// one shipping order or sales order (ten digits): the order header with
// its customer, the order's lines, and the open charge items of one sales
// order. The reader runs exactly these texts; a number holding letters is
// refused (db::SqlValueError) before any text exists.
db::SqlBuilder shipping_order_statement(db::FieldBytes company, db::FieldBytes unit,
                                        db::FieldBytes shipping_order);
db::SqlBuilder shipping_lines_statement(db::FieldBytes company, db::FieldBytes unit,
                                        db::FieldBytes shipping_order);
db::SqlBuilder order_charges_statement(db::FieldBytes company, db::FieldBytes unit,
                                       db::FieldBytes sales_order);

// The parameter widths, in order (what the reader declares).
inline constexpr std::size_t kSlsv0010Widths[] = {
    18, 10, 1, 5, 1, 15, 11, 20, 15, 2, 5, 8, 10, 9, 1,  // 1-15
    5, 5, 2, 2, 2, 2, 2,                                 // 16-22
    51777, 3, 1, 5, 15, 8,                               // 23-28
    2, 8, 15, 4, 4};                                     // 29-33

static_assert(sizeof(ShippingLineRow) == kShippingLineRowWidth);
static_assert(sizeof(ShippingLineTable) == 51777);
static_assert(offsetof(ShippingLineRow, line_number) == 13);
static_assert(offsetof(ShippingLineRow, sales_order) == 15);
static_assert(offsetof(ShippingLineRow, order_line) == 25);
static_assert(offsetof(ShippingLineRow, order_delivery) == 27);
static_assert(offsetof(ShippingLineRow, delivery_priority) == 30);
static_assert(offsetof(ShippingLineRow, net_weight) == 82);
static_assert(offsetof(ShippingLineRow, second_unit_weight) == 93);
static_assert(offsetof(ShippingLineRow, ordered_quantity) == 104);
static_assert(offsetof(ShippingLineRow, reserved_quantity) == 115);
static_assert(offsetof(ShippingLineRow, delivered_quantity) == 126);
static_assert(offsetof(ShippingLineRow, paid_quantity) == 137);
static_assert(offsetof(ShippingLineRow, shipping_quantity) == 148);
static_assert(offsetof(ShippingLineRow, line_quantity) == 181);
static_assert(offsetof(ShippingLineRow, commission_percent) == 192);
static_assert(offsetof(ShippingLineRow, order_afm) == 196);
static_assert(offsetof(ShippingLineRow, item_code) == 211);
static_assert(offsetof(ShippingLineRow, item_revision) == 227);
static_assert(offsetof(ShippingLineRow, item_application) == 229);
static_assert(offsetof(ShippingLineRow, unit_of_measure) == 244);
static_assert(offsetof(ShippingLineRow, item_origin) == 248);
static_assert(offsetof(ShippingLineRow, order_destination) == 249);
static_assert(offsetof(ShippingLineRow, kind) == 252);
static_assert(offsetof(ShippingLineRow, stock_posting) == 260);
static_assert(offsetof(ShippingLineRow, sales_origin_code) == 324);
static_assert(offsetof(ShippingLineRow, delivery_destination) == 340);
static_assert(offsetof(ShippingLineRow, sales_item_type) == 376);
static_assert(offsetof(ShippingLineRow, sales_item_topic) == 377);
static_assert(offsetof(ShippingLineRow, icms_percent) == 412);
static_assert(offsetof(ShippingLineRow, contract_date) == 416);
static_assert(offsetof(ShippingLineRow, quotation_date) == 424);
static_assert(offsetof(ShippingLineRow, forecast_date) == 432);
static_assert(offsetof(ShippingLineRow, currency_code) == 440);
static_assert(offsetof(ShippingLineRow, price_table) == 445);
static_assert(offsetof(ShippingLineRow, order_value) == 467);
static_assert(offsetof(ShippingLineRow, discount_value) == 479);
static_assert(offsetof(ShippingLineRow, line_discount_percent) == 491);
static_assert(offsetof(ShippingLineRow, order_discount_percent) == 495);
static_assert(alignof(ShippingOrderCall) == 1);

#define ERP_SLSV0010_SIZE(n, name, ...) +sizeof(__VA_ARGS__)
#define ERP_SLSV0010_COUNT(n, name, ...) +1
static_assert(0 ERP_SLSV0010_FIELDS(ERP_SLSV0010_COUNT) == ShippingOrderCall::kParameters);
static_assert(std::size(kSlsv0010Widths) == ShippingOrderCall::kParameters);
static_assert(0 ERP_SLSV0010_FIELDS(ERP_SLSV0010_SIZE) == sizeof(ShippingOrderCall));
#undef ERP_SLSV0010_SIZE
#undef ERP_SLSV0010_COUNT

}  // namespace erp::sls
