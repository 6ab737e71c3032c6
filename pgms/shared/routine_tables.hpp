// The records other routines hand out whole: STDR0041's hours text and
// the rows of the tables CHK00014, CHK00029, CHK00065, CHK00093, CHK00105, CHK00161,
// CHK00162, CHK00172, CHK00208, CHK00218, CHK00245, CHK00246 and TECV0001
// fill, as the routines write them and the programs
// read them. Every field is a char array: the layouts are checked below
// each struct, and a table is read or written one row at a time with
// field_at<Row>(table, n * sizeof(Row)).
#pragma once

#include <cstddef>

#include "runtime/fields/field.hpp"
#include "runtime/fields/record_bytes.hpp"

namespace erp {

// STDR0041: a number of seconds as hours, minutes and seconds.
struct HoursText : RecordBytes<HoursText> {
    Num<6> hours;
    Num<2> minutes;
    Num<2> seconds;
    Num<0, 4> fraction;  // of a second

    // The hours' last four digits, as the reports print them.
    std::string_view last_four_hours() const { return hours.view().substr(2); }
};
static_assert(sizeof(HoursText) == 14 && offsetof(HoursText, minutes) == 6 && offsetof(HoursText, seconds) == 8 &&
              offsetof(HoursText, fraction) == 10);

// CHK00014: one of an item's latest quotations, 5 to a table. A slot the
// routine leaves is as its caller cleared it (a struct's own start: the
// texts blank, the numbers zero).
struct QuotationRow {
    Text<1> supplier_type;     //   0
    Num<5> supplier;           //   1-5
    Num<8> date;               //   6-13  day, month, year
    Num<3> delivery_term;      //  14-16
    Num<10, 2> value;          //  17-28  with the additional values whose flag applies
    Text<50> supplier_item;    //  29-78  the supplier's item code
    Text<2> payment_term;      //  79-80
    Text<5> currency;          //  81-85
    Text<15> kept_86;          //  86-100
    Text<20> short_name;       // 101-120 the supplier's
    Text<20> telephone;        // 121-140
    Text<20> contact;          // 141-160
    Text<2> dili;              // 161-162
    Text<20> term_text;        // 163-182 the payment term's short text
};
static_assert(sizeof(QuotationRow) == 183 && offsetof(QuotationRow, value) == 17 &&
              offsetof(QuotationRow, supplier_item) == 29 && offsetof(QuotationRow, short_name) == 101 &&
              offsetof(QuotationRow, dili) == 161 && offsetof(QuotationRow, term_text) == 163);

// CHK00029: one row of the quotation components' table, 10 to a table.
struct QuotationComponent {
    Num<2> number;   // COMPONENT-NUMBER
    Text<15> name;   // COMPONENT-NAME, blank: not in use
    Text<1> flag_1;  // "S": added into TOTAL-WITH-FLAG-1
    Text<1> flag_2;  // "S": added into TOTAL-WITH-FLAG-2

    bool adds_to_total_1() const { return flag_1.view() == "S"; }
    bool adds_to_total_2() const { return flag_2.view() == "S"; }
};
static_assert(sizeof(QuotationComponent) == 19 && offsetof(QuotationComponent, flag_1) == 17);

// CHK00093: one lot a receiving-note line entered, 50 to a table. What
// the lot still holds of the line is the first quantity plus the second
// less the third.
struct NoteLineLot {
    Text<15> lot;
    Num<8, 3> quantities[3];
};
static_assert(sizeof(NoteLineLot) == 48 && offsetof(NoteLineLot, quantities) == 15);

// CHK00105: one code's total of a tax's book entries, 99 to a table.
struct BookCodeTotal {
    Text<36> description;
    Num<10, 2> amounts[3];  // the total, then two zeros
    Text<4> code;
};
static_assert(sizeof(BookCodeTotal) == 76 && offsetof(BookCodeTotal, amounts) == 36 &&
              offsetof(BookCodeTotal, code) == 72);

// CHK00065: one instalment of a receiving note, 20 to a table: these 30
// characters and a blank (31), or in the printing form these, the
// instalment's 48-character text and a blank (79).
struct NoteInstalment {
    Num<8> due;  // day, month, year
    Text<5> document;
    Text<5> currency;
    Num<10, 2> value;
};
static_assert(sizeof(NoteInstalment) == 30 && offsetof(NoteInstalment, value) == 18);
// The two forms of the table: the receiving-note print takes the long
// entry with its text, the fiscal files the short one.
struct NoteInstalmentEntry {
    NoteInstalment instalment;
    Text<48> text;
    Text<1> kept_79;
};
static_assert(sizeof(NoteInstalmentEntry) == 79);
struct NoteInstalmentShortEntry {
    NoteInstalment instalment;
    Text<1> kept_31;
};
static_assert(sizeof(NoteInstalmentShortEntry) == 31);

// CHK00208: one component lot of a produced lot, 500 to a table.
struct ComponentLot {
    Text<16> item;
    Text<15> lot;
    Num<8, 3> quantity;
    Num<8> dates[2];  // left zero
};
static_assert(sizeof(ComponentLot) == 58 && offsetof(ComponentLot, lot) == 16 &&
              offsetof(ComponentLot, quantity) == 31 && offsetof(ComponentLot, dates) == 42);

// CHK00218 "1": one adjustment entry of a tax's book, 99 to a table.
struct BookAdjustment {
    Text<55> description;
    SNum<10, 2> amount;
};
static_assert(sizeof(BookAdjustment) == 67 && offsetof(BookAdjustment, amount) == 55);

// CHK00246: one of a receiving note's freight bills (20 entries).
struct FreightBillEntry {
    Text<11> bill;              //   1-11
    Num<5> carrier;             //  12-16
    Num<8> registration_date;   //  17-24  DDMMYYYY
    Num<8> issue_date;          //  25-32
    Num<8> arrival_date;        //  33-40
    Text<4> fiscal_code;        //  41-44
    Text<3> invoice_type;       //  45-47
    Text<10> invoice_number;    //  48-57
    Text<3> series;             //  58-60
    Num<10, 2> freight_value;   //  61-72
    Num<10, 2> icms_base;       //  73-84
    Num<2, 2> icms_rate;        //  85-88
    Num<10, 2> icms_value;      //  89-100
    Num<10, 2> pis_base;        // 101-112
    Num<2, 2> pis_rate;         // 113-116
    Num<10, 2> pis_value;       // 117-128
    Num<10, 2> cofins_base;     // 129-140
    Num<2, 2> cofins_rate;      // 141-144
    Num<10, 2> cofins_value;    // 145-156
};
static_assert(sizeof(FreightBillEntry) == 156 && offsetof(FreightBillEntry, fiscal_code) == 40 &&
              offsetof(FreightBillEntry, invoice_number) == 47 && offsetof(FreightBillEntry, freight_value) == 60 &&
              offsetof(FreightBillEntry, icms_rate) == 84 && offsetof(FreightBillEntry, pis_base) == 100 &&
              offsetof(FreightBillEntry, cofins_base) == 128 && offsetof(FreightBillEntry, cofins_value) == 144);

// CHK00245: one instalment of those freight bills (20 entries).
struct FreightBillInstalmentEntry {
    Text<11> bill;      //  1-11
    Num<8> payment;     // 12-19  DDMMYYYY
    Text<5> document;   // 20-24
    Num<10, 2> value;   // 25-36
    Text<48> kept_37;
};
static_assert(sizeof(FreightBillInstalmentEntry) == 84 && offsetof(FreightBillInstalmentEntry, document) == 19 &&
              offsetof(FreightBillInstalmentEntry, value) == 24);

// CHK00172 "2": one batch of an invoice line, 50 to a table.
struct InvoiceLineBatch {
    Text<15> batch;
    Num<8> expiry;        // day, month, year
    Num<8> manufactured;  // day, month, year
    Num<8, 3> quantity;
};
static_assert(sizeof(InvoiceLineBatch) == 42 && offsetof(InvoiceLineBatch, expiry) == 15 &&
              offsetof(InvoiceLineBatch, manufactured) == 23 && offsetof(InvoiceLineBatch, quantity) == 31);

// CHK00162: one entry of an invoice's instalment table.
struct InstalmentEntry {
    Num<2> sequence;
    Num<8> due;  // day, month, year
    Text<2> due_code;
    Text<20> due_text;
    Num<8> unused1;
    Text<5> unused2;
    Num<10, 2> value;
};
static_assert(sizeof(InstalmentEntry) == 57 && offsetof(InstalmentEntry, value) == 45);

// CHK00161: one entry of an invoice's volume table.
struct VolumeEntry {
    Num<2> sequence;
    Text<4> species;
    Text<10> number;
    Text<10> brand;
    Num<5> quantity;
    Num<8, 3> net;
    Num<8, 3> gross;
    Num<11> unused;
    Text<21> description;
};
static_assert(sizeof(VolumeEntry) == 85 && offsetof(VolumeEntry, quantity) == 26 &&
              offsetof(VolumeEntry, description) == 64);

// TECV0001 "CARREGA-OPERACOES": one operation of an operation sheet, 300
// to the grid (OPERATION-ROW).
struct OperationRow {
    Num<5> operation;
    Num<2> sub_number;
    Text<15> subcentre;
    Text<20> subcentre_text;
    Text<2> qualification;
    Text<20> qualification_text;
    Num<6, 2> first_time;
    Num<6, 2> execution_time;
    Num<8, 3> lot;
    Num<8, 3> quantity;
    Num<3, 2> percentage;
    Num<3> value;
};
static_assert(sizeof(OperationRow) == 110 && offsetof(OperationRow, subcentre) == 7 &&
              offsetof(OperationRow, qualification) == 42 && offsetof(OperationRow, first_time) == 64 &&
              offsetof(OperationRow, lot) == 80 && offsetof(OperationRow, percentage) == 102 &&
              offsetof(OperationRow, value) == 107);

}  // namespace erp
