// The arguments of the partner data reader CHK00157, by name. A caller fills
// the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp). The reader takes the
// partner type in the place of a function code ("T" a carrier, "C" a
// customer, "F" a supplier ...) and answers the partner's register.
//
// Most callers keep every answer in one `PartnerData` (read_partner): no
// caller then holds a nameless field for an answer it does not use.
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// Every answer of the reader, in its order.
struct PartnerData {
    Num<15> cnpj;                        //  3 company tax id
    Num<11> cpf;                         //  4 person tax id
    Text<55> name;                       //  5
    Text<20> short_name;                 //  6
    Text<2> unused_7;                    //  7 not filled
    Text<5> unused_8;                    //  8 not filled
    Text<11> unused_9;                   //  9 not filled
    Text<2> unused_10;                   // 10 not filled
    Text<1> person_type;                 // 11 "F": a natural person, known by the CPF
    Text<15> state_registration;         // 12
    Text<15> municipal_registration;     // 13
    Text<40> street;                     // 14
    Num<5> number;                       // 15
    Text<10> complement;                 // 16
    Text<30> district;                   // 17
    Num<8> postal_code;                  // 18
    Text<30> city;                       // 19
    Text<2> state;                       // 20
    Text<2> country;                     // 21 country identifier
    std::array<Text<20>, 11> contacts;   // 22-32: the second the telephone, the fourth the fax
    Num<8> unused_33;                    // 33 not filled
    Text<10> unused_34;                  // 34 not filled
    Text<55> unused_35;                  // 35 not filled

    const Text<20>& phone() const { return contacts[1]; }
    const Text<20>& fax() const { return contacts[3]; }
};

struct PartnerReadCall {
    FieldArg<Text<1>> type;                          //  1 partner type
    FieldArg<Num<5>> code;                           //  2 partner code
    FieldArg<Num<15>> cnpj;                          //  3 out
    FieldArg<Num<11>> cpf;                           //  4 out
    FieldArg<Text<55>> name;                         //  5 out
    FieldArg<Text<20>> short_name;                   //  6 out
    FieldArg<Text<2>> unused_7;                      //  7
    FieldArg<Text<5>> unused_8;                      //  8
    FieldArg<Text<11>> unused_9;                     //  9
    FieldArg<Text<2>> unused_10;                     // 10
    FieldArg<Text<1>> person_type;                   // 11 out
    FieldArg<Text<15>> state_registration;           // 12 out
    FieldArg<Text<15>> municipal_registration;       // 13 out
    FieldArg<Text<40>> street;                       // 14 out
    FieldArg<Num<5>> number;                         // 15 out
    FieldArg<Text<10>> complement;                   // 16 out
    FieldArg<Text<30>> district;                     // 17 out
    FieldArg<Num<8>> postal_code;                    // 18 out
    FieldArg<Text<30>> city;                         // 19 out
    FieldArg<Text<2>> state;                         // 20 out
    FieldArg<Text<2>> country;                       // 21 out
    std::array<FieldArg<Text<20>>, 11> contacts;     // 22-32 out
    FieldArg<Num<8>> unused_33;                      // 33
    FieldArg<Text<10>> unused_34;                    // 34
    FieldArg<Text<55>> unused_35;                    // 35
    FieldArg<Num<5>> result;                         // 36 RESULT-CODE
    DatabaseTail tail;                               // 37-39
};

// CHK00157 with the record's arguments in its order; the call's return code.
int call_partner_read(const PartnerReadCall& c);

// CHK00157 for the partner of `type` and `code`, every answer into `out`.
int read_partner(FieldArg<Text<1>> type, FieldArg<Num<5>> code, PartnerData& out, FieldArg<Num<5>> result,
                 const DatabaseTail& tail);

}  // namespace erp::pgms
