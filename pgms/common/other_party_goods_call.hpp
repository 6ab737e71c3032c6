// The arguments of the other parties' goods routine CHK00083, by name. A
// writer fills the record with designated initializers, in the routine's
// order, and hands its arguments() to the frame's call_routine, which adds
// the routine tail: an argument left out, or put in another's place, does
// not compile, and each member takes only the field it holds
// (field_arg.hpp). A screen, which has no writer frame, calls it through
// call_other_party_goods with its session's tail.
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct OtherPartyGoodsCall {
    using Quantity = Num<8, 3>;
    using Amount = Num<10, 2>;

    FieldArg<Text<1>> function;               //  1
    FieldArg<Text<1>> operation;              //  2 "E" entry, "S" exit
    FieldArg<Text<1>> partner_type;           //  3
    FieldArg<Num<5>> partner;                 //  4 the partner's code
    FieldArg<Text<10>> invoice_number;        //  5
    FieldArg<Num<2>> invoice_line;            //  6
    FieldArg<Text<16>> item;                  //  7
    FieldArg<Text<55>> description;           //  8 the item's description
    FieldArg<Text<4>> unit;                   //  9 the item's unit
    FieldArg<Text<1>> item_field;             // 10
    FieldArg<Quantity> quantity_1;            // 11
    FieldArg<Quantity> quantity_2;            // 12
    FieldArg<Num<8>> date_1;                  // 13
    FieldArg<Num<8>> date_2;                  // 14
    FieldArg<Num<8>> date_3;                  // 15
    FieldArg<Amount> amount_1;                // 16
    FieldArg<Amount> amount_2;                // 17
    FieldArg<Text<10>> text_18;               // 18 the invoice number for function "6"
    FieldArg<Num<2>> number_19;               // 19 the invoice line for function "6"
    FieldArg<Num<10>> receiving_note;         // 20 the receiving note's number
    FieldArg<Num<3>> receiving_note_line;     // 21
    FieldArg<SNum<8, 3>> signed_quantity;     // 22
    FieldArg<SNum<10, 2>> signed_amount;      // 23
    FieldArg<Num<5>> result;                  // 24 RESULT-CODE

    // The arguments in the routine's order, without the routine tail (the
    // writer frame adds its own).
    std::array<ArgView, 24> arguments() const {
        return {function.view(),       operation.view(),      partner_type.view(),       partner.view(),
                invoice_number.view(), invoice_line.view(),   item.view(),               description.view(),
                unit.view(),           item_field.view(),     quantity_1.view(),         quantity_2.view(),
                date_1.view(),         date_2.view(),         date_3.view(),             amount_1.view(),
                amount_2.view(),       text_18.view(),        number_19.view(),          receiving_note.view(),
                receiving_note_line.view(), signed_quantity.view(), signed_amount.view(), result.view()};
    }
};

// CHK00083 with the record's arguments in its order and `tail` after them;
// the call's return code.
int call_other_party_goods(const OtherPartyGoodsCall& c, const SessionTail& tail);

// The arguments of CHK00083 other than the function, the operation and the
// RESULT-CODE, by name: a caller binds its own fields for what it gives or
// reads (the record the call hands back is changed member by member) and
// these, blank and zero, for the rest.
struct OtherPartyGoodsFields {
    Text<1> partner_type;
    Num<5> partner;
    Text<10> invoice_number;
    Num<2> invoice_line;
    Text<16> item;
    Text<55> description;
    Text<4> unit;
    Text<1> item_field;
    OtherPartyGoodsCall::Quantity quantity_1, quantity_2;
    Num<8> date_1, date_2, date_3;
    OtherPartyGoodsCall::Amount amount_1, amount_2;
    Text<10> text_18;
    Num<2> number_19;
    Num<10> receiving_note;
    Num<3> receiving_note_line;
    SNum<8, 3> signed_quantity;
    SNum<10, 2> signed_amount;

    OtherPartyGoodsCall call(Text<1>& function, Text<1>& operation, Num<5>& result) {
        return {.function = function, .operation = operation, .partner_type = partner_type, .partner = partner,
                .invoice_number = invoice_number, .invoice_line = invoice_line, .item = item,
                .description = description, .unit = unit, .item_field = item_field, .quantity_1 = quantity_1,
                .quantity_2 = quantity_2, .date_1 = date_1, .date_2 = date_2, .date_3 = date_3,
                .amount_1 = amount_1, .amount_2 = amount_2, .text_18 = text_18, .number_19 = number_19,
                .receiving_note = receiving_note, .receiving_note_line = receiving_note_line,
                .signed_quantity = signed_quantity, .signed_amount = signed_amount, .result = result};
    }
};

}  // namespace erp::pgms
