// The arguments of the customer commercial data routine CHK00064, by name.
// A caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds (field_arg.hpp). Function
// "4" (the invoice header) answers the customer's commercial row: discount,
// minimum invoice and credit-check amounts, payment and freight terms,
// carrier, credit situation, standard text and category; function "2" (the
// invoice lines, the packing orders, the receiving notes) answers the same
// and besides them the commission and the price list, the category being
// then the customer's default sale type. The outputs without a name of
// their own are named by their place in the list.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct CustomerCommercialCall {
    using Rate = Num<2, 2>;
    using Amount = Num<10, 2>;

    FieldArg<Text<1>> function;           //  1 "2" or "4"
    FieldArg<Text<1>> type;               //  2 partner type
    FieldArg<Num<5>> code;                //  3 partner code
    FieldArg<Text<13>> text_4;            //  4 out
    FieldArg<Rate> commission;            //  5 the commission percent, out ("2")
    FieldArg<Rate> discount;              //  6 the discount percent, out
    FieldArg<Amount> minimum_invoice;     //  7 the least amount of an invoice, out
    FieldArg<Amount> amount_8;            //  8 out
    FieldArg<Amount> amount_9;            //  9 out
    FieldArg<Amount> credit_check;        // 10 the amount the credit check takes, out
    FieldArg<Text<2>> payment_terms;      // 11 out
    FieldArg<Text<2>> freight_terms;      // 12 out
    FieldArg<Num<3>> number_13;           // 13 out
    FieldArg<Text<5>> price_list;         // 14 out ("2")
    FieldArg<Text<1>> flag_15;            // 15 out
    FieldArg<Num<5>> carrier;             // 16 the customer's carrier, out
    FieldArg<Num<5>> number_17;           // 17 out
    FieldArg<Text<1>> credit_situation;   // 18 out
    FieldArg<Num<1>> digit_19;            // 19 out
    FieldArg<Num<8>> date_20;             // 20 out
    FieldArg<Text<1>> text_flag;          // 21 the standard text's flag, out
    FieldArg<Text<3>> text_code;          // 22 the standard text's code, out
    FieldArg<Text<2>> code_23;            // 23 out
    FieldArg<Text<2>> category;           // 24 out: the category ("4"), the default sale type ("2")
    FieldArg<Text<1>> flag_25;            // 25 out
    FieldArg<Num<5>> result;              // 26 RESULT-CODE
    SessionTail tail;                     // 27-31
};

// CHK00064 with the record's arguments in its order; the call's return code.
int call_customer_commercial(const CustomerCommercialCall& c);

// The answers of CHK00064 that a caller does not keep in fields of its own,
// by name: a caller binds its own fields for what it reads (the record the
// call hands back is changed member by member) and these for the rest.
struct CustomerCommercialAnswers {
    Text<13> text_4;
    CustomerCommercialCall::Rate commission, discount;
    CustomerCommercialCall::Amount minimum_invoice, amount_8, amount_9, credit_check;
    Text<2> payment_terms, freight_terms;
    Num<3> number_13;
    Text<5> price_list;
    Text<1> flag_15;
    Num<5> carrier, number_17;
    Text<1> credit_situation;
    Num<1> digit_19;
    Num<8> date_20;
    Text<1> text_flag;
    Text<3> text_code;
    Text<2> code_23, category;
    Text<1> flag_25;

    // The call with every answer into this record.
    CustomerCommercialCall call(Text<1>& function, Text<1>& type, Num<5>& code, Num<5>& result,
                                const SessionTail& tail) {
        return {.function = function, .type = type, .code = code, .text_4 = text_4, .commission = commission,
                .discount = discount, .minimum_invoice = minimum_invoice, .amount_8 = amount_8,
                .amount_9 = amount_9, .credit_check = credit_check, .payment_terms = payment_terms,
                .freight_terms = freight_terms, .number_13 = number_13, .price_list = price_list,
                .flag_15 = flag_15, .carrier = carrier, .number_17 = number_17,
                .credit_situation = credit_situation, .digit_19 = digit_19, .date_20 = date_20,
                .text_flag = text_flag, .text_code = text_code, .code_23 = code_23, .category = category,
                .flag_25 = flag_25, .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
