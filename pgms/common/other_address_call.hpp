// The arguments of the additional address reader CHK00113, by name. A
// caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds (field_arg.hpp). The reader
// answers a partner's address stored under an address code (a delivery or
// billing address) and the tax ids kept with it.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct OtherAddressCall {
    FieldArg<Text<1>> type;                  //  1 partner type
    FieldArg<Num<5>> code;                   //  2 partner code
    FieldArg<Text<2>> address_code;          //  3
    FieldArg<Text<40>> street;               //  4 out
    FieldArg<Num<5>> number;                 //  5 out
    FieldArg<Text<10>> complement;           //  6 out
    FieldArg<Text<30>> district;             //  7 out
    FieldArg<Num<8>> postal_code;            //  8 out
    FieldArg<Text<30>> city;                 //  9 out
    FieldArg<Text<2>> state;                 // 10 out
    FieldArg<Text<2>> country;               // 11 out: country identifier
    FieldArg<Text<1>> person_type;           // 12 out: "F" a natural person
    FieldArg<Num<15>> cnpj;                  // 13 out
    FieldArg<Num<11>> cpf;                   // 14 out
    FieldArg<Text<15>> state_registration;   // 15 out
    FieldArg<Num<5>> result;                 // 16 RESULT-CODE
    DatabaseTail tail;                       // 17-19
};

// CHK00113 with the record's arguments in its order; the call's return code.
int call_other_address(const OtherAddressCall& c);

}  // namespace erp::pgms
