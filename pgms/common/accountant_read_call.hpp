// The arguments of the accountant reader CHK00057, by name. A caller fills
// the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp). Function "1"
// answers the accountant of the session's company and unit.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct AccountantReadCall {
    FieldArg<Text<1>> function;         //  1 "1"
    FieldArg<Num<8>> key;               //  2 not read: the session names the accountant
    FieldArg<Text<55>> name;            //  3 out
    FieldArg<Num<11>> cpf;              //  4 out
    FieldArg<Num<15>> cnpj;             //  5 out
    FieldArg<Text<11>> crc;             //  6 out: the accountant's registration
    FieldArg<Text<40>> street;          //  7 out
    FieldArg<Num<5>> number;            //  8 out
    FieldArg<Text<10>> complement;      //  9 out
    FieldArg<Text<30>> district;        // 10 out
    FieldArg<Num<8>> postal_code;       // 11 out
    FieldArg<Text<30>> city;            // 12 out
    FieldArg<Text<2>> state;            // 13 out
    FieldArg<Num<8>> unused_14;         // 14 not filled
    FieldArg<Text<10>> unused_15;       // 15 not filled
    FieldArg<Text<20>> phone;           // 16 out
    FieldArg<Text<20>> fax;             // 17 out
    FieldArg<Text<50>> email;           // 18 out
    FieldArg<Num<8>> unused_19;         // 19 not filled
    FieldArg<Num<5>> result;            // 20 RESULT-CODE
    SessionTail tail;                   // 21-25
};

// CHK00057 with the record's arguments in its order; the call's return code.
int call_accountant_read(const AccountantReadCall& c);

}  // namespace erp::pgms
