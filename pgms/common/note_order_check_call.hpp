// The arguments of the purchase-order routine CHK00149 in the receiving-note
// screens' list (30 arguments, function "1"), by name; the list of the
// receiving-interface manager and of the orders from requisitions, one
// argument longer, is OrderCheckCall (order_check_calls.hpp). A caller fills
// the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp). The outputs without
// a name of their own are named by their place in the list.
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct NoteOrderCheckCall {
    FieldArg<Text<1>> function;                 //  1
    FieldArg<Text<1>> order_type;               //  2
    FieldArg<Num<10>> order_number;             //  3
    FieldArg<Num<2>> revision;                  //  4 out
    FieldArg<Text<1>> partner_type;             //  5 the order's partner, out
    FieldArg<Num<5>> partner;                   //  6 out
    std::array<FieldArg<Text<2>>, 4> codes_7;   //  7-10 out
    FieldArg<Text<3>> code_11;                  // 11 out
    FieldArg<Text<1>> flag_12;                  // 12 out
    FieldArg<Num<5>> number_13;                 // 13 out
    FieldArg<Text<2>> code_14;                  // 14 out
    FieldArg<Num<8>> date_15;                   // 15 out
    FieldArg<Num<2>> number_16;                 // 16 out
    FieldArg<Num<2>> number_17;                 // 17 out
    FieldArg<Num<15>> partner_cnpj;             // 18 the partner's company tax id, out
    FieldArg<Num<15>> partner_cpf;              // 19 its person tax id, out
    FieldArg<Text<1>> partner_kind;             // 20 its tax-id kind, out
    FieldArg<Text<20>> text_21;                 // 21 out
    FieldArg<Text<20>> text_22;                 // 22 out
    FieldArg<Text<1>> authorised_only;          // 23 "S": authorised orders only
    FieldArg<Text<15>> application;             // 24 out
    FieldArg<Num<5>> result;                    // 25 RESULT-CODE
    SessionTail tail;                           // 26-30
};

// CHK00149 with the record's arguments in its order; the call's return code.
int call_note_order_check(const NoteOrderCheckCall& c);

// The answers of CHK00149 in this list that a caller does not keep in
// fields of its own, by name: a caller binds its own fields for what it
// gives or reads (the record the call hands back is changed member by
// member) and these, blank and zero, for the rest.
struct NoteOrderCheckAnswers {
    Num<2> revision;
    Text<1> partner_type;
    Num<5> partner;
    Text<2> codes_7[4];
    Text<3> code_11;
    Text<1> flag_12;
    Num<5> number_13;
    Text<2> code_14;
    Num<8> date_15;
    Num<2> number_16, number_17;
    Num<15> partner_cnpj, partner_cpf;
    Text<1> partner_kind;
    Text<20> text_21, text_22;
    Text<1> authorised_only;
    Text<15> application;

    // The call with every answer into this record.
    NoteOrderCheckCall call(Text<1>& function, Text<1>& order_type, Num<10>& order_number, Num<5>& result,
                            const SessionTail& tail) {
        return {.function = function, .order_type = order_type, .order_number = order_number,
                .revision = revision, .partner_type = partner_type, .partner = partner,
                .codes_7 = {codes_7[0], codes_7[1], codes_7[2], codes_7[3]}, .code_11 = code_11,
                .flag_12 = flag_12, .number_13 = number_13, .code_14 = code_14, .date_15 = date_15,
                .number_16 = number_16, .number_17 = number_17, .partner_cnpj = partner_cnpj,
                .partner_cpf = partner_cpf, .partner_kind = partner_kind, .text_21 = text_21,
                .text_22 = text_22, .authorised_only = authorised_only, .application = application,
                .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
