// The line table of an invoice to be generated: 99 rows of 523 characters
// and a three-digit row count. Its callers (the sales-order reader, the
// shipping-order reader SLSV0010 for the invoice-from-shipping-order screen)
// fill the order, item, quantity and price fields, under the names the
// shipping-order reader gives them (SHIPPING-LINE-ROW); the generation parameter check CHK00177 completes the kind,
// fiscal, tax and rule fields; the invoice generator CHK00179 hands every
// field of a row to the line builder CHK00180 (the field comments name the
// line-builder parameter that receives it; "-" where none does).
#pragma once

#include <cstddef>
#include <new>

#include "pgms/shared/session_areas.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct LineTableRow {
    Num<10> reference;               // 10  passed on to the line writer
    Num<3> reference_line;           // 11  passed on to the line writer
    Num<2> line_number;              // 18  line writer and shipping posting
    Num<10> sales_order;             // 12  sales order number
    Text<2> order_line;              // 13
    Text<3> order_delivery;          // 14
    Num<1> delivery_priority;        // -
    Text<1> writer_flag_a;           // 135
    Text<1> writer_flag_b;           // 136
    Num<5> writer_code;              // 137
    Text<10> writer_text;            // 138
    Num<2> writer_digits;            // 139
    Num<10> posting_document;        // 140 stock posting
    Num<3> posting_line;             // 141 stock posting
    Text<4> package_kind;            // 103
    Num<4> units_per_package;        // 105
    Num<8, 3> package_weight;        // 104
    Num<8, 3> net_weight;            // 101 first unit weight
    Num<8, 3> second_unit_weight;    // 102
    Num<8, 3> ordered_quantity;      // 97
    Num<8, 3> reserved_quantity;     // 98
    Num<8, 3> delivered_quantity;    // -
    Num<8, 3> paid_quantity;         // -
    Num<8, 3> shipping_quantity;     // -
    Num<8, 3> total_quantity;        // 142 kind "T"
    Num<8, 3> invoiced_quantity;     // 143 kind "T"
    Num<8, 3> line_quantity;         // 40
    Num<2, 2> commission_percent;    // 36
    Text<15> order_afm;              // 38
    Text<16> item_code;              // 19 (charge rows: "FRETE", "SEGURO", "OUTRAS"...)
    Text<2> item_revision;           // 20
    Text<15> item_application;       // 37
    Text<4> unit_of_measure;         // 21
    Text<1> item_origin;             // -  (read by the parameter check)
    Text<2> order_destination;       // -
    Text<1> financial_charge;        // 34 "S": the financial charge applies
    Text<1> kind;                    // 35 "P" product, "S" service, "O" charge
    Text<4> fiscal_code;             // 22
    Text<1> fiscal_flag_17;          // -
    Text<1> subst_in_pis_base;       // 84
    Text<1> subst_in_cofins_base;    // 85
    Text<1> stock_posting;           // 94
    Text<1> writer_flag_c;           // 95
    Text<1> ipi_in_icms_base;        // 69
    Text<1> ipi_in_pis_base;         // 80
    Text<1> ipi_in_cofins_base;      // 81
    Text<1> ipi_in_subst_base;       // 73
    Text<1> icms_in_pis_base;        // 82
    Text<1> icms_in_cofins_base;     // 83
    Text<1> pis_applies;             // 86
    Text<1> cofins_applies;          // 87
    Text<1> ipi_applies;             // 53
    Text<1> icms_applies;            // 61
    Text<1> differential_applies;    // 62
    Text<1> ask_base_share;          // 63
    Num<3, 7> ipi_base_share;        // 57
    Num<3, 7> icms_base_share;       // 71
    Num<3, 7> pis_base_share;        // 88
    Num<3, 7> cofins_base_share;     // 89
    Num<3, 7> subst_base_share;      // 74
    Text<1> sales_origin_code;       // 23
    Text<15> writer_class;           // 29
    Text<2> delivery_destination;    // 33
    Text<1> receivables;             // 134 "S": the line generates receivables
    Text<2> ipi_situation;           // 26
    Text<2> pis_situation;           // 27
    Text<2> cofins_situation;        // 28
    Text<15> fiscal_class;           // 30 NBM/SH
    Text<1> special_detail;          // 31
    Text<1> assessment;              // 32
    Text<1> base_reduction;          // 70
    Text<2> icms_situation;          // 24
    Num<3> simples_situation;        // 25
    Text<1> note_group;              // 153 fiscal code registered for the observations
    Text<3> note_code;               // 154
    Text<1> sales_item_type;         // 155
    Text<3> sales_item_topic;        // 156
    Num<2, 2> ipi_rate;              // 54
    Num<2, 2> pis_rate;              // 55
    Num<2, 2> cofins_rate;           // 56
    Num<2, 7> subst_rate;            // 75
    Num<3, 7> subst_margin;          // 76
    Text<1> subst_applies;           // 72
    Num<2, 2> icms_percent;          // 67
    Num<8> contract_date;            // -  day, month, year
    Num<8> quotation_date;           // 39 day, month, year
    Num<8> forecast_date;            // -
    Text<5> currency_code;           // 47
    Text<5> price_table;             // 46
    Num<8, 9> fine_unit_price;       // 41 kinds "S" and "I"
    Num<10, 2> order_value;          // 42 kinds "P" and "O"
    Num<10, 2> discount_value;       // 43
    Num<2, 2> line_discount_percent; // 44
    Num<2, 2> order_discount_percent;// 59
    Num<10, 2> total_value;          // 144 kind "T"
    Num<10, 2> invoiced_value;       // 145 kind "T"

    bool product_line() const { return kind == "P"; }
    bool service_line() const { return kind == "S"; }
    bool charge_line() const { return kind == "O"; }
};
static_assert(sizeof(LineTableRow) == 523);
static_assert(offsetof(LineTableRow, sales_order) == 15);
static_assert(offsetof(LineTableRow, order_delivery) == 27);
static_assert(offsetof(LineTableRow, writer_code) == 33);
static_assert(offsetof(LineTableRow, posting_document) == 50);
static_assert(offsetof(LineTableRow, package_kind) == 63);
static_assert(offsetof(LineTableRow, package_weight) == 71);
static_assert(offsetof(LineTableRow, ordered_quantity) == 104);
static_assert(offsetof(LineTableRow, delivered_quantity) == 126);
static_assert(offsetof(LineTableRow, total_quantity) == 159);
static_assert(offsetof(LineTableRow, line_quantity) == 181);
static_assert(offsetof(LineTableRow, commission_percent) == 192);
static_assert(offsetof(LineTableRow, item_code) == 211);
static_assert(offsetof(LineTableRow, unit_of_measure) == 244);
static_assert(offsetof(LineTableRow, item_origin) == 248);
static_assert(offsetof(LineTableRow, financial_charge) == 251);
static_assert(offsetof(LineTableRow, kind) == 252);
static_assert(offsetof(LineTableRow, fiscal_code) == 253);
static_assert(offsetof(LineTableRow, fiscal_flag_17) == 257);
static_assert(offsetof(LineTableRow, ask_base_share) == 273);
static_assert(offsetof(LineTableRow, ipi_base_share) == 274);
static_assert(offsetof(LineTableRow, subst_base_share) == 314);
static_assert(offsetof(LineTableRow, sales_origin_code) == 324);
static_assert(offsetof(LineTableRow, delivery_destination) == 340);
static_assert(offsetof(LineTableRow, receivables) == 342);
static_assert(offsetof(LineTableRow, fiscal_class) == 349);
static_assert(offsetof(LineTableRow, special_detail) == 364);
static_assert(offsetof(LineTableRow, icms_situation) == 367);
static_assert(offsetof(LineTableRow, simples_situation) == 369);
static_assert(offsetof(LineTableRow, note_group) == 372);
static_assert(offsetof(LineTableRow, sales_item_type) == 376);
static_assert(offsetof(LineTableRow, ipi_rate) == 380);
static_assert(offsetof(LineTableRow, subst_rate) == 392);
static_assert(offsetof(LineTableRow, subst_margin) == 401);
static_assert(offsetof(LineTableRow, subst_applies) == 411);
static_assert(offsetof(LineTableRow, icms_percent) == 412);
static_assert(offsetof(LineTableRow, contract_date) == 416);
static_assert(offsetof(LineTableRow, quotation_date) == 424);
static_assert(offsetof(LineTableRow, currency_code) == 440);
static_assert(offsetof(LineTableRow, price_table) == 445);
static_assert(offsetof(LineTableRow, fine_unit_price) == 450);
static_assert(offsetof(LineTableRow, order_value) == 467);
static_assert(offsetof(LineTableRow, discount_value) == 479);
static_assert(offsetof(LineTableRow, line_discount_percent) == 491);
static_assert(offsetof(LineTableRow, order_discount_percent) == 495);
static_assert(offsetof(LineTableRow, total_value) == 499);
static_assert(offsetof(LineTableRow, invoiced_value) == 511);

inline constexpr std::size_t kLineTableRows = 99;

// The table as its callers pass it (51777 characters).
struct InvoiceLineTable : RecordBytes<InvoiceLineTable> {
    LineTableRow rows[kLineTableRows];
};
static_assert(sizeof(InvoiceLineTable) == kLineTableRows * 523);

// The row of a table argument: rows are numbered from 1. The argument must
// be the whole table (the callee declares the table's full width).
inline LineTableRow& line_row(char* table, std::size_t number) {
    return std::launder(reinterpret_cast<LineTableRow*>(table))[number - 1];
}

}  // namespace erp::pgms
