// The records other routines hand out whole: STDR0041's hours text and
// the rows of the tables CHK00029, CHK00065, CHK00093, CHK00105, CHK00208,
// CHK00218 and TECV0001 fill, as the routines write them and the programs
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
};
static_assert(sizeof(HoursText) == 14 && offsetof(HoursText, minutes) == 6 && offsetof(HoursText, seconds) == 8 &&
              offsetof(HoursText, fraction) == 10);

// CHK00029: one row of the quotation components' table, 10 to a table.
struct QuotationComponent {
    Num<2> number;   // COMPONENT-NUMBER
    Text<15> name;   // COMPONENT-NAME, blank: not in use
    Text<1> flag_1;  // "S": added into TOTAL-WITH-FLAG-1
    Text<1> flag_2;  // "S": added into TOTAL-WITH-FLAG-2
};
static_assert(sizeof(QuotationComponent) == 19 && offsetof(QuotationComponent, flag_1) == 17);

// CHK00093: one lot a receiving-note line entered, 50 to a table.
struct NoteLineLot {
    Text<15> lot;
    Num<8, 3> quantities[3];  // the first the lot's stock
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
