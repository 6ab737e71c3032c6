// The arguments, by name, of the user register's reader GENV0006 and its
// writers DA024N01 (insert) and DA024C02 (update). A caller fills each
// record with designated initializers, in the routine's order: an argument
// left out, or put in another's place, does not compile, and each member
// takes only the field it holds (field_arg.hpp).
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// The user's register columns the reader and the writers take first.
struct UserHead {
    FieldArg<Text<15>> user;         // AMATR_MATRICULA
    FieldArg<Text<80>> name;
    FieldArg<Text<20>> short_name;
    FieldArg<Num<1>> priority;
    FieldArg<Text<4>> selector;
    FieldArg<Text<8>> unit;          // AMATR_ORGAO
    FieldArg<Text<2>> group;
    FieldArg<Text<10>> marks;        // AMATR_TEXTO_01 to _10
};

// The columns that follow: the start programs, the e-mail and the four
// classification codes.
struct UserLinks {
    FieldArg<Text<8>> programs[5];
    FieldArg<Text<50>> email;
    FieldArg<Text<2>> expediter;     // AMATR_DILI
    FieldArg<Text<2>> planner;       // AMATR_PRGR
    FieldArg<Text<2>> coordinator;   // AMATR_COOR
    FieldArg<Text<2>> buyer;         // AMATR_CMPR
};

// GENV0006: the user (locked) with the amounts row of the screen.
struct UserReadCall {
    UserHead head;                          //  1-8
    FieldArg<Num<1>> amounts_code;          //  9
    FieldArg<Num<10, 2>> first_amount;      // 10
    FieldArg<Num<10, 2>> second_amount;     // 11
    UserLinks links;                        // 12-21
    FieldArg<Text<1>> active;               // 22 "S" or "N"
    FieldArg<Text<1>> amounts_indicator;    // 23
    FieldArg<Text<8>> program;              // 24 the screen's id
    FieldArg<Text<15>> user_id;             // 25 the session's user
    FieldArg<Text<1>> mode;                 // 26 out
    FieldArg<Text<1>> amounts_mode;         // 27 out
    FieldArg<Num<5>> result;                // 28 RESULT-CODE
    SessionTail tail;                       // 29-33
};

int call_user_read(const UserReadCall& c);

// DA024N01: the user inserted.
struct UserInsertCall {
    UserHead head;                   //  1-8
    UserLinks links;                 //  9-18
    FieldArg<Text<1>> active;        // 19
    DatabaseTail tail;               // 20-22
};

int call_user_insert(const UserInsertCall& c);

// DA024C02: the user's columns updated, the active flag as it was.
struct UserUpdateCall {
    UserHead head;                   //  1-8
    UserLinks links;                 //  9-18
    DatabaseTail tail;               // 19-21
};

int call_user_update(const UserUpdateCall& c);

}  // namespace erp::pgms
