// The arguments of the accounting run's routines, by name: the production
// order reader (CHK00107), the accounts of an item under a fiscal code
// (CHK00204) and the writer of an accounting entry (DA018N01). A caller
// fills the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp).
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// CHK00107 "1": the production order's data and its three accounts.
struct ProductionOrderCall {
    FieldArg<Text<1>> function;                  //  1
    FieldArg<Num<10>> order;                     //  2
    FieldArg<Text<15>> application;              //  3 out
    FieldArg<Num<8>> issue_date;                 //  4 out
    FieldArg<Text<16>> item;                     //  5 out
    FieldArg<Text<55>> text_6;                   //  6 left blank
    FieldArg<Text<2>> revision;                  //  7 out
    FieldArg<Text<4>> text_8;                    //  8 left blank
    FieldArg<Text<1>> order_type;                //  9 out
    std::array<FieldArg<Text<11>>, 3> accounts;  // 10-12 out; the third the counterpart of its entries
    FieldArg<Num<5>> result;                     // 13 RESULT-CODE
    SessionTail tail;                            // 14-18
};

// The answers of CHK00107 a caller does not keep in fields of its own.
struct ProductionOrderAnswers {
    Text<15> application;
    Num<8> issue_date;
    Text<16> item;
    Text<55> text_6;
    Text<2> revision;
    Text<4> text_8;
    Text<1> order_type;
    Text<11> accounts[3];

    // The call with every answer into this record.
    ProductionOrderCall call(Text<1>& function, Num<10>& order, Num<5>& result, const SessionTail& tail) {
        return {.function = function, .order = order, .application = application, .issue_date = issue_date,
                .item = item, .text_6 = text_6, .revision = revision, .text_8 = text_8, .order_type = order_type,
                .accounts = {accounts[0], accounts[1], accounts[2]}, .result = result, .tail = tail};
    }
};

// CHK00204 "1": the date of the last change and the ten accounts of an
// item under a fiscal code.
struct ItemFiscalAccountsCall {
    FieldArg<Text<1>> function;                   //  1
    FieldArg<Text<16>> item;                      //  2
    FieldArg<Text<4>> fiscal_code;                //  3
    FieldArg<Num<8>> changed_on;                  //  4 out
    std::array<FieldArg<Text<11>>, 10> accounts;  //  5-14 out
    FieldArg<Num<5>> result;                      // 15 RESULT-CODE
    SessionTail tail;                             // 16-20
};

// DA018N01: one accounting entry. The entry's number is drawn by the
// writer.
struct PostingEntryWrite {
    FieldArg<Text<10>> document;          //  1
    FieldArg<Text<10>> document_number;   //  2
    FieldArg<Text<5>> entry_code_a;       //  3
    FieldArg<Text<11>> account;           //  4
    FieldArg<Text<11>> counterpart;       //  5
    FieldArg<Text<1>> side;               //  6 "D" debit, "C" credit
    FieldArg<Text<2>> origin;             //  7
    FieldArg<Text<1>> kind;               //  8
    FieldArg<Text<15>> application;       //  9
    FieldArg<Text<5>> entry_code_b;       // 10
    FieldArg<Num<10, 2>> amount;          // 11
    FieldArg<Num<8>> run_date;            // 12 year, month, day
    FieldArg<Num<8>> movement_date;       // 13 year, month, day
    FieldArg<Text<16>> item;              // 14
    FieldArg<Num<2>> currency;            // 15
    FieldArg<Text<55>> history;           // 16
    FieldArg<Num<3>> history_sequence;    // 17
    FieldArg<Text<1>> company_letter;     // 18
    FieldArg<Num<5>> company_number;      // 19
    FieldArg<Text<1>> status;             // 20
    FieldArg<Num<10>> batch;              // 21
    FieldArg<Num<2>> instalment;          // 22
    SessionTail tail;                     // 23-27
};

// Each routine with the record's arguments in its order; the call's return
// code.
int call_production_order(const ProductionOrderCall& c);
int call_item_fiscal_accounts(const ItemFiscalAccountsCall& c);
int call_posting_entry_write(const PostingEntryWrite& c);

}  // namespace erp::pgms
