// The arguments of the purchase history routine CHK00156, by name. A caller
// fills the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp). Which members a
// function code reads and writes is told in pgms/CHK/CHK00156.cpp; the
// routine writes RESULT-CODE only when it finds nothing, so a caller clears
// it first.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct PurchaseHistoryCall {
    using Price = Num<10, 2>;
    using Factor = Num<8, 7>;

    FieldArg<Text<1>> function;          //  1 "1" to "5"
    FieldArg<Text<16>> item;             //  2
    FieldArg<Text<1>> supplier_type;     //  3 in ("3", "4", "5"), out ("1", "2")
    FieldArg<Num<5>> supplier;           //  4 in ("3", "4", "5"), out ("1", "2")
    FieldArg<Num<15>> supplier_cnpj;     //  5 ("5")
    FieldArg<Num<11>> supplier_cpf;      //  6 not read
    FieldArg<Text<1>> tax_id_kind;       //  7 "F": the supplier is a person ("5")
    FieldArg<Text<1>> order_type;        //  8 out
    FieldArg<Num<10>> order_number;      //  9 out
    FieldArg<Text<2>> delivery_place;    // 10 out ("4")
    FieldArg<Text<2>> billing_place;     // 11 out ("4")
    FieldArg<Text<2>> collection_place;  // 12 out ("4")
    FieldArg<Text<3>> transport_terms;   // 13 out ("4")
    FieldArg<Num<5>> carrier;            // 14 out ("4")
    FieldArg<Text<2>> supplier_dili;     // 15 out ("2")
    FieldArg<Text<2>> payment_term;      // 16 out ("1", "2")
    FieldArg<Num<8>> issue_date;         // 17 the order's, out ("1")
    FieldArg<Num<2>> line;               // 18 the order line, out ("5")
    FieldArg<Text<15>> application;      // 19 the line's application ("5")
    FieldArg<Text<4>> purchase_unit;     // 20 in and out ("3")
    FieldArg<Factor> factor;             // 21 stock to purchase unit, out ("3", "5")
    FieldArg<Text<5>> currency;          // 22 out ("1", "2")
    FieldArg<Price> price;               // 23 out ("1", "2")
    FieldArg<Num<8>> date;               // 24 a date of the purchase found, out ("1", "2")
    FieldArg<Num<8>> since;              // 25 the oldest base date that counts ("2")
    FieldArg<Num<2>> instalment;         // 26 out ("5")
    FieldArg<Num<8>> reserved_27;        // 27 neither read nor written
    FieldArg<Num<10, 4>> reserved_28;    // 28
    FieldArg<Num<8, 3>> reserved_29;     // 29
    FieldArg<Text<20>> term_text;        // 30 the payment term's short description, out ("1", "2")
    FieldArg<Text<20>> supplier_name;    // 31 the supplier's short name, out ("1", "2")
    FieldArg<Text<2>> supplier_status;   // 32 out ("1", "2")
    FieldArg<Text<1>> any_supplier;      // 33 "S": every supplier's orders ("3")
    FieldArg<Text<5>> reserved_34;       // 34
    FieldArg<Text<1>> authorized_only;   // 35 "S": only authorised orders ("5")
    FieldArg<Text<1>> reserved_36;       // 36
    FieldArg<Num<5>> result;             // 37 RESULT-CODE
    SessionTail tail;                    // 38-42
};

// CHK00156 with the record's arguments in its order; the call's return code.
int call_purchase_history(const PurchaseHistoryCall& c);

// The fields of CHK00156 that a caller does not keep in fields of its own,
// by name: a caller hands its own fields for what it gives and reads, and
// these for the rest, so it holds no nameless work fields.
struct PurchaseHistoryAnswers {
    Text<1> supplier_type;
    Num<5> supplier;
    Num<15> supplier_cnpj;
    Num<11> supplier_cpf;
    Text<1> tax_id_kind, order_type;
    Num<10> order_number;
    Text<2> delivery_place, billing_place, collection_place;
    Text<3> transport_terms;
    Num<5> carrier;
    Text<2> supplier_dili, payment_term;
    Num<8> issue_date;
    Num<2> line;
    Text<15> application;
    Text<4> purchase_unit;
    PurchaseHistoryCall::Factor factor;
    Text<5> currency;
    PurchaseHistoryCall::Price price;
    Num<8> date, since;
    Num<2> instalment;
    Num<8> reserved_27;
    Num<10, 4> reserved_28;
    Num<8, 3> reserved_29;
    Text<20> term_text, supplier_name;
    Text<2> supplier_status;
    Text<1> any_supplier;
    Text<5> reserved_34;
    Text<1> authorized_only, reserved_36;

    // The call with every field but the function, the item and the result
    // in this record.
    PurchaseHistoryCall call(Text<1>& function, Text<16>& item, FieldArg<Num<5>> result, const SessionTail& tail) {
        return {.function = function, .item = item, .supplier_type = supplier_type, .supplier = supplier,
                .supplier_cnpj = supplier_cnpj, .supplier_cpf = supplier_cpf, .tax_id_kind = tax_id_kind,
                .order_type = order_type, .order_number = order_number, .delivery_place = delivery_place,
                .billing_place = billing_place, .collection_place = collection_place,
                .transport_terms = transport_terms, .carrier = carrier, .supplier_dili = supplier_dili,
                .payment_term = payment_term, .issue_date = issue_date, .line = line, .application = application,
                .purchase_unit = purchase_unit, .factor = factor, .currency = currency, .price = price,
                .date = date, .since = since, .instalment = instalment, .reserved_27 = reserved_27,
                .reserved_28 = reserved_28, .reserved_29 = reserved_29, .term_text = term_text,
                .supplier_name = supplier_name, .supplier_status = supplier_status, .any_supplier = any_supplier,
                .reserved_34 = reserved_34, .authorized_only = authorized_only, .reserved_36 = reserved_36,
                .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
