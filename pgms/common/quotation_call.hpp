// The arguments of the supplier-quotation routine CHK00050, by name. A
// caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds (field_arg.hpp). Which
// members a function code reads and writes is told in pgms/CHK/CHK00050.cpp.
#pragma once


#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct QuotationCall {
    FieldArg<Text<1>> function;          //  1 "0" to "5"
    FieldArg<Text<16>> item;             //  2 the item; out for "5"
    FieldArg<Text<1>> supplier_type;     //  3 the supplier's company type
    FieldArg<Num<5>> supplier;           //  4 the supplier's code
    FieldArg<Num<8>> date;               //  5 day, month, year: a reference date in, the quotation's date out
    FieldArg<Num<10, 2>> price;          //  6 out
    FieldArg<Num<3>> lead_time;          //  7 out
    FieldArg<Text<50>> supplier_item;    //  8 the supplier's code for the item
    FieldArg<Num<8, 3>> quantity;        //  9 the quoted quantity, out
    FieldArg<Text<5>> currency;          // 10 out
    FieldArg<Text<2>> payment_term;      // 11 out
    FieldArg<Text<20>> supplier_name;    // 12 the supplier's short name, out
    FieldArg<Text<2>> supplier_dili;     // 13 out
    FieldArg<Text<2>> supplier_status;   // 14 out
    FieldArg<Text<20>> term_text;        // 15 the payment term's short description, out
    FieldArg<Num<8, 3>> wanted_quantity;  // 16 the quantity to be bought ("3")
    FieldArg<Num<8>> quotes_since;       // 17 the oldest quotation date that counts ("3")
    FieldArg<Num<5>> result;             // 18 RESULT-CODE
    SessionTail tail;                    // 19-23
};

// CHK00050 with the record's arguments in its order; the call's return code.
int call_quotations(const QuotationCall& c);

// The answers of CHK00050 that a caller does not keep in fields of its own,
// by name, the reference date among them: a caller binds its own fields for
// what it gives or reads (the record the call hands back is changed member
// by member) and these for the rest.
struct QuotationAnswers {
    Num<8> date;
    Num<10, 2> price;
    Num<3> lead_time;
    Text<50> supplier_item;
    Num<8, 3> quantity;
    Text<5> currency;
    Text<2> payment_term;
    Text<20> supplier_name;
    Text<2> supplier_dili, supplier_status;
    Text<20> term_text;
    Num<8, 3> wanted_quantity;
    Num<8> quotes_since;

    // The call on the supplier's item with every answer into this record.
    QuotationCall call(FieldArg<Text<1>> function, FieldArg<Text<16>> item, FieldArg<Text<1>> supplier_type,
                       FieldArg<Num<5>> supplier, FieldArg<Num<5>> result, const SessionTail& tail) {
        return {.function = function, .item = item, .supplier_type = supplier_type, .supplier = supplier,
                .date = date, .price = price, .lead_time = lead_time, .supplier_item = supplier_item,
                .quantity = quantity, .currency = currency, .payment_term = payment_term,
                .supplier_name = supplier_name, .supplier_dili = supplier_dili,
                .supplier_status = supplier_status, .term_text = term_text, .wanted_quantity = wanted_quantity,
                .quotes_since = quotes_since, .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
