// The arguments of the inventory book's routines, by name: the delete of
// the rows of one date that the filters select (DA068R01), the insert and
// update of an own-item row (DA067N01, DA067C01) and the read of the
// stored row (CHK00217). A caller fills the record with designated
// initializers, in the routine's order: an argument left out, or put in
// another's place, does not compile, and each member takes only the field
// it holds (field_arg.hpp). The inventory date is day, month, year.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// DA068R01: a filter is on when its selector is "1"; its from-to pair
// selects one value when the two are equal, else a closed range.
struct InventoryBookDelete {
    FieldArg<Text<1>> mode;              //  1 "1" deletes; any other does nothing
    FieldArg<Text<1>> item_filter;       //  2
    FieldArg<Text<16>> item_from;        //  3
    FieldArg<Text<16>> item_to;          //  4
    FieldArg<Text<1>> commodity_filter;  //  5
    FieldArg<Text<10>> commodity_from;   //  6
    FieldArg<Text<10>> commodity_to;     //  7
    FieldArg<Text<1>> origin_filter;     //  8
    FieldArg<Text<1>> origin_from;       //  9
    FieldArg<Text<1>> origin_to;         // 10
    FieldArg<Text<1>> status_filter;     // 11
    FieldArg<Text<2>> status_from;       // 12
    FieldArg<Text<2>> status_to;         // 13
    FieldArg<Text<1>> type_filter;       // 14 item type
    FieldArg<Num<2>> type_from;          // 15
    FieldArg<Num<2>> type_to;            // 16
    FieldArg<Num<8>> inventory_date;     // 17
    SessionTail tail;                    // 18-22
};

// The twelve amounts of an own-item row, per group (stock, receipts in
// transit, work in process) a quantity and its values in the company's
// three currencies.
struct OwnRowAmountArgs {
    using Quantity = Num<8, 3>;
    using Value = Num<10, 2>;

    FieldArg<Quantity> stock_quantity;
    FieldArg<Value> stock_value1, stock_value2, stock_value3;
    FieldArg<Quantity> receipt_quantity;
    FieldArg<Value> receipt_value1, receipt_value2, receipt_value3;
    FieldArg<Quantity> process_quantity;
    FieldArg<Value> process_value1, process_value2, process_value3;
};

// DA067N01 and DA067C01: the row of the item and date with its amounts.
struct OwnRowWrite {
    FieldArg<Text<16>> item;           //  1
    FieldArg<Num<8>> inventory_date;   //  2
    OwnRowAmountArgs amounts;          //  3-14
    SessionTail tail;                  // after the writer's own arguments
};

// CHK00217: function "4" reads the stored amounts of the item's row of the
// date into `amounts`.
struct OwnRowCheck {
    FieldArg<Text<1>> function;        //  1
    FieldArg<Text<16>> item;           //  2
    FieldArg<Num<8>> inventory_date;   //  3
    OwnRowAmountArgs amounts;          //  4-15 in and out
    FieldArg<Text<5>> currency2;       // 16 the company's second currency
    FieldArg<Text<5>> currency3;       // 17 and its third
    FieldArg<Num<5>> result;           // 18 RESULT-CODE
    SessionTail tail;                  // 19-23
};

// Each routine with the record's arguments in its order; the call's return
// code. The update takes after the amounts its flag of the columns it
// writes (blank: all twelve).
int call_inventory_book_delete(const InventoryBookDelete& c);
int call_own_row_insert(const OwnRowWrite& c);
int call_own_row_update(const OwnRowWrite& c, FieldArg<Text<1>> columns);
int call_own_row_check(const OwnRowCheck& c);

}  // namespace erp::pgms
