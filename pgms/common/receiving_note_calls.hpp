// The arguments of the receiving-note routines by name: the header reader
// CHK00066 and the note-line routine CHK00067. A caller fills a record with
// designated initializers, in the routine's order: an argument left out, or
// put in another's place, does not compile, and each member takes only the
// field it holds (field_arg.hpp).
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// CHK00066: a supplier invoice or access key already on another note
// ("1", "2"), a note's summary ("3"), the supplier's latest note ("4"), a
// note's fiscal header ("9", "A") and the others its callers name.
struct NoteHeaderCall {
    using Amount = Num<10, 2>;

    FieldArg<Text<1>> function;             //  1
    FieldArg<Num<10>> note;                 //  2 the receiving note's number
    FieldArg<Text<1>> supplier_type;        //  3
    FieldArg<Num<5>> supplier;              //  4
    FieldArg<Text<3>> invoice_type;         //  5
    FieldArg<Text<3>> series;               //  6
    FieldArg<Text<10>> invoice_number;      //  7 the supplier's invoice
    FieldArg<Text<8>> nature;               //  8 nature of operation
    FieldArg<Num<8>> arrival_date;          //  9
    FieldArg<Num<8>> issue_date;            // 10
    FieldArg<Text<44>> access_key;          // 11
    FieldArg<Text<5>> document_code;        // 12 the invoice type's stock document
    FieldArg<Amount> irrf;                  // 13 withheld taxes and charges, 13-23
    FieldArg<Amount> inss;                  // 14
    FieldArg<Amount> csll;                  // 15
    FieldArg<Amount> iss;                   // 16
    FieldArg<Amount> pis;                   // 17
    FieldArg<Amount> cofins;                // 18
    FieldArg<Amount> expense_1;             // 19
    FieldArg<Amount> expense_2;             // 20
    FieldArg<Amount> expense_3;             // 21
    FieldArg<Amount> freight;               // 22
    FieldArg<Amount> insurance;             // 23
    FieldArg<Text<20>> short_name;          // 24 the supplier's
    FieldArg<Text<2>> state;                // 25 the supplier's
    FieldArg<Text<30>> city;                // 26 the supplier's
    FieldArg<Num<15>> cnpj;                 // 27
    FieldArg<Num<11>> cpf;                  // 28
    FieldArg<Text<1>> person_type;          // 29 "F": a natural person
    FieldArg<Text<15>> state_registration;  // 30
    FieldArg<Text<2>> sintegra_model;       // 31
    FieldArg<Num<3>> nfe_series;            // 32 the electronic invoice's series
    FieldArg<Num<5>> result;                // 33 RESULT-CODE
    SessionTail tail;                       // 34-38
};

// CHK00067: a note's lines checked ("1"), proposed ("0"), costed and
// apportioned ("5"), a freight bill's account ("6").
struct NoteLineCall {
    FieldArg<Text<1>> function;             //  1
    FieldArg<Num<10>> note;                 //  2 the receiving note's number
    FieldArg<Text<1>> partner_type;         //  3
    FieldArg<Num<5>> partner;               //  4
    FieldArg<Num<15>> cnpj;                 //  5
    FieldArg<Num<11>> cpf;                  //  6
    FieldArg<Text<1>> person_type;          //  7
    FieldArg<Num<8>> entry_date;            //  8
    FieldArg<Num<8>> issue_date;            //  9
    FieldArg<Text<5>> document_code;        // 10
    FieldArg<Num<3>> line_number;           // 11
    FieldArg<Text<1>> line_type;            // 12
    FieldArg<Text<1>> order_type;           // 13
    FieldArg<Num<10>> order_number;         // 14
    FieldArg<Num<2>> order_line;            // 15
    FieldArg<Num<2>> instalment;            // 16
    FieldArg<Text<16>> item;                // 17
    FieldArg<Text<55>> description;         // 18
    FieldArg<Text<1>> work_19;              // 19
    FieldArg<Text<4>> unit;                 // 20 unit of measure
    FieldArg<Num<8, 3>> quantity;           // 21 received
    FieldArg<Num<8, 3>> work_quantity;      // 22
    FieldArg<Num<8>> work_date;             // 23
    FieldArg<Num<2, 2>> ipi_rate;           // 24
    FieldArg<Num<2, 2>> icms_rate;          // 25
    FieldArg<Text<4>> fiscal_code;          // 26 fiscal operation code
    FieldArg<Text<2>> ipi_situation;        // 27
    FieldArg<Text<2>> pis_situation;        // 28
    FieldArg<Text<2>> cofins_situation;     // 29
    FieldArg<Text<15>> application;         // 30
    FieldArg<Text<11>> account;             // 31 out ("6"): the freight bill's account
    FieldArg<Text<1>> work_32;              // 32
    FieldArg<Text<10>> work_33;             // 33
    FieldArg<Text<15>> user;                // 34
    FieldArg<Num<5>> result;                // 35 RESULT-CODE
    SessionTail tail;                       // 36-40
};

// The routines with the record's arguments in their order; the call's
// return code.
int call_note_header(const NoteHeaderCall& c);
int call_note_line(const NoteLineCall& c);

// The arguments of CHK00066 other than the function, the note and the
// RESULT-CODE, by name: a caller binds its own fields for what it gives or
// reads (the record the call hands back is changed member by member) and
// these, blank and zero, for the rest.
struct NoteHeaderFields {
    using Amount = NoteHeaderCall::Amount;

    Text<1> supplier_type;
    Num<5> supplier;
    Text<3> invoice_type, series;
    Text<10> invoice_number;
    Text<8> nature;
    Num<8> arrival_date, issue_date;
    Text<44> access_key;
    Text<5> document_code;
    Amount irrf, inss, csll, iss, pis, cofins, expense_1, expense_2, expense_3, freight, insurance;
    Text<20> short_name;
    Text<2> state;
    Text<30> city;
    Num<15> cnpj;
    Num<11> cpf;
    Text<1> person_type;
    Text<15> state_registration;
    Text<2> sintegra_model;
    Num<3> nfe_series;

    // The withheld taxes and charges, irrf to insurance, from eleven values
    // in the routine's order.
    void set_withheld(const Amount* values) {
        Amount* const to[] = {&irrf, &inss, &csll, &iss, &pis, &cofins, &expense_1, &expense_2, &expense_3,
                              &freight, &insurance};
        for (Amount* a : to) *a = *values++;
    }

    NoteHeaderCall call(Text<1>& function, Num<10>& note, Num<5>& result, const SessionTail& tail) {
        return {.function = function, .note = note, .supplier_type = supplier_type, .supplier = supplier,
                .invoice_type = invoice_type, .series = series, .invoice_number = invoice_number,
                .nature = nature, .arrival_date = arrival_date, .issue_date = issue_date,
                .access_key = access_key, .document_code = document_code, .irrf = irrf, .inss = inss,
                .csll = csll, .iss = iss, .pis = pis, .cofins = cofins, .expense_1 = expense_1,
                .expense_2 = expense_2, .expense_3 = expense_3, .freight = freight, .insurance = insurance,
                .short_name = short_name, .state = state, .city = city, .cnpj = cnpj, .cpf = cpf,
                .person_type = person_type, .state_registration = state_registration,
                .sintegra_model = sintegra_model, .nfe_series = nfe_series, .result = result, .tail = tail};
    }
};

}  // namespace erp::pgms
