// The arguments of the invoice header routine CHK00155 (31 arguments), by
// name. A caller fills the record with designated initializers, in the
// routine's order: an argument left out, or put in another's place, does
// not compile, and each member takes only the field it holds
// (field_arg.hpp). Function "4" gives the header with the party's short
// name, "5" the electronic-invoice data, "6" the entry invoice of a
// receiving note, "7" the invoice that refers to one, "8" the invoice that
// carries an access key.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct InvoiceHeaderCall {
    FieldArg<Text<1>> function;            //  1
    FieldArg<Text<1>> type;                //  2 the invoice's type
    FieldArg<Num<10>> number;              //  3 the invoice's number
    FieldArg<Text<1>> party_type;          //  4
    FieldArg<Num<5>> party;                //  5 the customer's or supplier's code
    FieldArg<Num<15>> party_cnpj;          //  6
    FieldArg<Num<11>> party_cpf;           //  7
    FieldArg<Text<1>> party_tax_id_kind;   //  8
    FieldArg<Text<15>> state_registration;  //  9 the party's
    FieldArg<Text<20>> party_name;         // 10 the party's short name
    FieldArg<Text<1>> status;              // 11 the invoice's
    FieldArg<Text<1>> nfe_status;          // 12 the electronic invoice's
    FieldArg<Text<1>> accounting_flag;     // 13
    FieldArg<Text<3>> operation_type;      // 14
    FieldArg<Text<3>> series;              // 15
    FieldArg<Text<2>> state;               // 16
    FieldArg<Text<44>> access_key;         // 17
    FieldArg<Num<8>> issue_date;           // 18 day, month, year
    FieldArg<Text<10>> location;           // 19
    FieldArg<Num<10>> control_number;      // 20
    FieldArg<Text<12>> seal;               // 21
    FieldArg<Num<10, 2>> total;            // 22 the invoice's total
    FieldArg<Text<2>> model;               // 23 of the operation type
    FieldArg<Num<3>> nfe_series;           // 24 the series' electronic-invoice code
    FieldArg<Num<10>> receiving_note;      // 25 the receiving note's number
    FieldArg<Num<5>> result;               // 26 RESULT-CODE
    SessionTail tail;                      // 27-31
};

// CHK00155 with the record's arguments in its order; the call's return code.
int call_invoice_header(const InvoiceHeaderCall& c);

// The arguments of CHK00155 other than the function and the RESULT-CODE,
// by name: a caller binds its own fields for what it gives or reads (the
// record the call hands back is changed member by member) and these, blank
// and zero, for the rest.
struct InvoiceHeaderFields {
    Text<1> type;
    Num<10> number;
    Text<1> party_type;
    Num<5> party;
    Num<15> party_cnpj;
    Num<11> party_cpf;
    Text<1> party_tax_id_kind;
    Text<15> state_registration;
    Text<20> party_name;
    Text<1> status, nfe_status, accounting_flag;
    Text<3> operation_type, series;
    Text<2> state;
    Text<44> access_key;
    Num<8> issue_date;
    Text<10> location;
    Num<10> control_number;
    Text<12> seal;
    Num<10, 2> total;
    Text<2> model;
    Num<3> nfe_series;
    Num<10> receiving_note;

    InvoiceHeaderCall call(Text<1>& function, Num<5>& result, const SessionTail& tail) {
        return {.function = function, .type = type, .number = number, .party_type = party_type, .party = party,
                .party_cnpj = party_cnpj, .party_cpf = party_cpf, .party_tax_id_kind = party_tax_id_kind,
                .state_registration = state_registration, .party_name = party_name, .status = status,
                .nfe_status = nfe_status, .accounting_flag = accounting_flag, .operation_type = operation_type,
                .series = series, .state = state, .access_key = access_key, .issue_date = issue_date,
                .location = location, .control_number = control_number, .seal = seal, .total = total,
                .model = model, .nfe_series = nfe_series, .receiving_note = receiving_note, .result = result,
                .tail = tail};
    }
};

}  // namespace erp::pgms
