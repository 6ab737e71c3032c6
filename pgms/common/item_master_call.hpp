// The arguments of the item data routine CHK00043, by name. A caller fills
// the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp). Function "1"
// answers the item's GTINs, description, batch-control flag and special
// detail. The outputs without a name of their own are named by their place
// in the list. The item screens hand the whole session tail after the
// result; the electronic-invoice generators (function "2") and the fiscal
// file (function "1") the database type and the two handles only: the
// routine tells the two lists apart by their length.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

#include <variant>

namespace erp::pgms {

struct ItemMasterCall {
    using Amount = Num<10, 2>;
    using Tail = std::variant<SessionTail, DatabaseTail>;
    using Quantity = Num<8, 3>;

    FieldArg<Text<1>> function;          //  1
    FieldArg<Text<16>> item;             //  2
    FieldArg<Text<10>> text_3;           //  3 out
    FieldArg<Text<16>> gtin;             //  4 out
    FieldArg<Text<16>> tax_gtin;         //  5 the GTIN of the taxable unit, out
    FieldArg<Text<55>> description;      //  6 out
    FieldArg<Text<1>> batch_control;     //  7 "S": the item is controlled by batch, out
    FieldArg<Text<1>> special_detail;    //  8 out
    FieldArg<Text<13>> code_9;           //  9 out
    FieldArg<Amount> amount_10;          // 10 out
    FieldArg<Amount> amount_11;          // 11 out
    FieldArg<Quantity> quantity_12;      // 12 out
    FieldArg<Quantity> quantity_13;      // 13 out
    FieldArg<Num<5>> result;             // 14 RESULT-CODE
    Tail tail;                           // 15-19, or 15-17 without company and unit
};

// CHK00043 with the record's arguments in its order; the call's return code.
int call_item_master(const ItemMasterCall& c);

// The answers of CHK00043 that a caller does not keep in fields of its own,
// by name: a caller binds its own fields for what it reads (the record the
// call hands back is changed member by member) and these for the rest.
struct ItemMasterAnswers {
    Text<10> text_3;
    Text<16> gtin, tax_gtin;
    Text<55> description;
    Text<1> batch_control, special_detail;
    Text<13> code_9;
    ItemMasterCall::Amount amount_10, amount_11;
    ItemMasterCall::Quantity quantity_12, quantity_13;

    // The call with every answer into this record.
    ItemMasterCall call(Text<1>& function, FieldArg<Text<16>> item, FieldArg<Num<5>> result,
                        const ItemMasterCall::Tail& tail) {
        return {.function = function, .item = item, .text_3 = text_3, .gtin = gtin, .tax_gtin = tax_gtin,
                .description = description, .batch_control = batch_control, .special_detail = special_detail,
                .code_9 = code_9, .amount_10 = amount_10, .amount_11 = amount_11, .quantity_12 = quantity_12,
                .quantity_13 = quantity_13, .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
