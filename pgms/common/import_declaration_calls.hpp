// The arguments, by name, of the routines the import-declaration screen
// calls with long lists: the invoice-line check CHK00216, the search for the
// invoice that uses a declaration number CHK00128 and the declaration's
// writers DA030N01 (insert) and DA030C02 (update). A caller fills each
// record with designated initializers, in the routine's order: an argument
// left out, or put in another's place, does not compile, and each member
// takes only the field it holds (field_arg.hpp).
#pragma once

#include <vector>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// CHK00216: function "4" reads an invoice line's goods origin, item,
// description, unit and flag.
struct InvoiceLineCheckCall {
    FieldArg<Text<1>> function;          //  1 "4"
    FieldArg<Text<1>> invoice_type;      //  2
    FieldArg<Num<10>> invoice_number;    //  3
    FieldArg<Num<8>> issue_date;         //  4 day, month, year
    FieldArg<Num<2>> line;               //  5
    FieldArg<Num<10>> number_6;          //  6
    FieldArg<Text<2>> text_7;            //  7
    FieldArg<Text<15>> text_8;           //  8
    FieldArg<Text<1>> goods_origin;      //  9 out
    FieldArg<Text<2>> text_10;           // 10 out
    FieldArg<Text<16>> item_code;        // 11 out
    FieldArg<Text<2>> item_code_2;       // 12 the two-character item code, out
    FieldArg<Text<1>> text_13;           // 13 out
    FieldArg<Text<1>> text_14;           // 14 out
    FieldArg<Text<55>> description;      // 15 out
    FieldArg<Text<4>> unit;              // 16 unit of measure, out
    FieldArg<Text<1>> item_flag;         // 17 out
    FieldArg<Text<11>> text_18;          // 18 out
    FieldArg<Text<15>> text_19;          // 19 out
    FieldArg<Num<5>> result;             // 20 RESULT-CODE
    SessionTail tail;                    // 21-25
};

// CHK00216 with the record's arguments in its order; the call's return code.
int call_invoice_line_check(const InvoiceLineCheckCall& c);

// The arguments of CHK00216 a caller neither gives nor reads, by name.
struct InvoiceLineCheckAnswers {
    Num<10> number_6;
    Text<2> text_7;
    Text<15> text_8;
    Text<2> text_10;
    Text<1> text_13, text_14;
    Text<11> text_18;
    Text<15> text_19;
};

// An import declaration's data, in the order the search and the writers
// take it.
struct ImportDeclarationData {
    FieldArg<Text<15>> number;             // the declaration (DI) number
    FieldArg<Text<1>> type;
    FieldArg<Num<8>> registration_date;    // day, month, year
    FieldArg<Num<8>> clearance_date;       // day, month, year
    FieldArg<Text<20>> clearance_place;
    FieldArg<Text<2>> clearance_state;
    FieldArg<Text<2>> transport_way;
    FieldArg<Num<10, 2>> afrmm_value;
    FieldArg<Num<1>> import_type;
    FieldArg<Num<14>> acquirer_cnpj;
    FieldArg<Text<2>> acquirer_state;
    FieldArg<Text<1>> exporter_type;
    FieldArg<Num<5>> exporter_code;

    // The 13 arguments after `a`'s.
    void append_to(std::vector<ArgView>& a) const;
};

// CHK00128: function "1" finds the invoice not cancelled whose line uses
// the declaration number, with the declaration's data and the exporter's
// short name.
struct DeclarationSearchCall {
    FieldArg<Text<1>> function;              //  1 "1"
    FieldArg<Text<1>> invoice_type;          //  2 out
    FieldArg<Num<10>> invoice_number;        //  3 out
    FieldArg<Num<2>> line;                   //  4 out
    ImportDeclarationData declaration;       //  5-17 the number in, the rest out
    FieldArg<Text<20>> exporter_short_name;  // 18 out
    FieldArg<Num<5>> result;                 // 19 RESULT-CODE
    SessionTail tail;                        // 20-24
};

// CHK00128 with the record's arguments in its order; the call's return code.
int call_declaration_search(const DeclarationSearchCall& c);

// DA030N01: one declaration of an invoice line inserted.
struct DeclarationInsertCall {
    FieldArg<Text<1>> invoice_type;       //  1
    FieldArg<Num<10>> invoice_number;     //  2
    FieldArg<Num<2>> line;                //  3
    ImportDeclarationData declaration;    //  4-16
    SessionTail tail;                     // 17-21
};

int call_declaration_insert(const DeclarationInsertCall& c);

// DA030C02: a declaration's data changed on every line of the invoice.
struct DeclarationUpdateCall {
    FieldArg<Text<1>> invoice_type;       //  1
    FieldArg<Num<10>> invoice_number;     //  2
    ImportDeclarationData declaration;    //  3-15
    SessionTail tail;                     // 16-20
};

int call_declaration_update(const DeclarationUpdateCall& c);

}  // namespace erp::pgms
