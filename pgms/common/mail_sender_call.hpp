// The arguments of the mail sender CHK00196, by name. A caller fills the
// record with designated initializers, in the routine's order: an argument
// left out, or put in another's place, does not compile, and each member
// takes only the field it holds (field_arg.hpp). The six option bytes are
// the caller's own and are stored with the message's queue row as they
// came.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct MailSenderCall {
    FieldArg<Text<1>> purpose;        //  1 "6" price-collection letter, "7" purchase order
    FieldArg<Text<1>> document_type;  //  2
    FieldArg<Num<10>> document;       //  3
    FieldArg<Text<1>> partner_type;   //  4
    FieldArg<Num<5>> partner;         //  5
    FieldArg<Text<2>> buyer;          //  6
    FieldArg<Text<1>> option_7;       //  7
    FieldArg<Text<1>> option_8;       //  8
    FieldArg<Text<1>> option_9;       //  9
    FieldArg<Text<1>> option_10;      // 10
    FieldArg<Text<80>> subject;       // 11
    FieldArg<Text<44>> reserved;      // 12
    FieldArg<Text<1>> option_13;      // 13
    FieldArg<Text<3>> option_14;      // 14
    FieldArg<Text<256>> body_path;    // 15 blank: an empty body
    FieldArg<Num<5>> result;          // 16 RESULT-CODE
    SessionTail tail;                 // 17-21
};

// CHK00196 with the record's arguments in its order; the call's return code.
int call_mail_sender(const MailSenderCall& c);

}  // namespace erp::pgms
