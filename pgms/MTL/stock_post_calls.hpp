// The arguments of the stock postings the stock screens call inside their
// save's transaction, by name: the transfer between positions CHK00219
// (MTLP0013), the transfer between project codes CHK00037 (MTLP0012), the
// reversal of a transaction CHK00226 (MTLP0001) and one movement on a
// position CHK00089 (MTLP0004). A screen fills a record with designated
// initializers, in the routine's order: an argument left out, or put in
// another's place, does not compile, and each member takes only the field
// it holds (pgms/common/field_arg.hpp).
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

// What every posting takes of its item.
struct PostedItem {
    pgms::FieldArg<Text<16>> item;
    pgms::FieldArg<Text<55>> description;
    pgms::FieldArg<Text<1>> flag;
    pgms::FieldArg<Text<4>> unit;
};

// A side's document and position.
struct PostedPosition {
    pgms::FieldArg<Text<5>> document;
    pgms::FieldArg<Text<1>> document_flag;
    pgms::FieldArg<Text<10>> document_number;
    pgms::FieldArg<Text<10>> location;
    pgms::FieldArg<Text<15>> lot;
    pgms::FieldArg<Text<15>> application;
    pgms::FieldArg<Text<50>> project;
};

// What closes every posting: the listing it belongs to, who posts it and
// from where, then the session.
struct PostingCloser {
    pgms::FieldArg<Num<10>> listing_number;
    pgms::FieldArg<Text<8>> program;
    pgms::FieldArg<Text<15>> user_id;
    pgms::FieldArg<Num<5>> result;  // RESULT-CODE
    pgms::SessionTail tail;
};

// CHK00219 "1".
struct PositionTransferCall {
    using Quantity = Num<8, 3>;

    pgms::FieldArg<Text<1>> function;             //  1
    PostedItem exit_item;                         //  2-5
    PostedPosition exit;                          //  6-12
    pgms::FieldArg<Num<8>> exit_date;             // 13
    pgms::FieldArg<Quantity> position_quantity;   // 14
    pgms::FieldArg<Quantity> exit_available;      // 15
    PostedItem entry_item;                        // 16-19 a blank item: the exit's
    PostedPosition entry;                         // 20-26
    pgms::FieldArg<Num<8>> limit_date;            // 27
    pgms::FieldArg<Quantity> entry_available;     // 28
    pgms::FieldArg<Num<8>> date;                  // 29 DDMMYYYY
    pgms::FieldArg<Num<10>> time;                 // 30
    pgms::FieldArg<Text<1>> option;               // 31
    pgms::FieldArg<SNum<8, 3>> quantity;          // 32
    std::array<pgms::FieldArg<Text<1>>, 3> flags;           // 33-35
    PostingCloser closer;                         // 36-44
};

// CHK00037 "1".
struct ProjectTransferCall {
    using Quantity = Num<8, 3>;

    pgms::FieldArg<Text<1>> function;             //  1
    PostedItem item;                              //  2-5
    PostedPosition exit;                          //  6-12
    PostedPosition entry;                         // 13-19
    pgms::FieldArg<Num<8>> limit_date;            // 20
    pgms::FieldArg<Num<8>> date;                  // 21 DDMMYYYY
    pgms::FieldArg<Num<10>> time;                 // 22
    pgms::FieldArg<Text<1>> option;               // 23
    pgms::FieldArg<Quantity> available;           // 24
    pgms::FieldArg<Quantity> location_quantity;   // 25
    pgms::FieldArg<SNum<8, 3>> quantity;          // 26
    std::array<pgms::FieldArg<Text<1>>, 2> flags;           // 27-28
    PostingCloser closer;                         // 29-37
};

// CHK00226 "1".
struct ReversalCall {
    pgms::FieldArg<Text<1>> function;                     //  1
    PostedItem item;                                      //  2-5
    pgms::FieldArg<Text<5>> reversed_document;            //  6 the reversed transaction's
    pgms::FieldArg<Text<10>> reversed_document_number;    //  7
    pgms::FieldArg<Text<10>> reversed_location;           //  8
    pgms::FieldArg<Text<15>> reversed_lot;                //  9
    pgms::FieldArg<Text<15>> reversed_application;        // 10
    pgms::FieldArg<Text<50>> project;                     // 11
    pgms::FieldArg<SNum<8, 3>> reversed_quantity;         // 12
    pgms::FieldArg<Num<8, 3>> available;                  // 13
    pgms::FieldArg<Text<288>> cost_groups;                // 14 the transaction's 24 cost groups
    pgms::FieldArg<Text<5>> document;                     // 15 the reversal's
    pgms::FieldArg<Text<1>> document_sign;                // 16
    pgms::FieldArg<Text<1>> document_statistics;          // 17
    pgms::FieldArg<Text<10>> document_number;             // 18
    pgms::FieldArg<Text<10>> location;                    // 19
    pgms::FieldArg<Text<15>> lot;                         // 20
    pgms::FieldArg<Num<8>> limit_date;                    // 21
    pgms::FieldArg<Num<8>> date;                          // 22 DDMMYYYY
    pgms::FieldArg<Num<10>> time;                         // 23
    pgms::FieldArg<Text<1>> option;                       // 24
    pgms::FieldArg<SNum<8, 3>> quantity;                  // 25
    std::array<pgms::FieldArg<Text<1>>, 3> flags;                   // 26-28
    PostingCloser closer;                                 // 29-37
};

// CHK00089 "1".
struct MovementCall {
    using Quantity = Num<8, 3>;

    pgms::FieldArg<Text<1>> function;              //  1
    pgms::FieldArg<Text<16>> item;                 //  2
    pgms::FieldArg<Text<5>> document;              //  3
    pgms::FieldArg<Text<10>> document_number;      //  4
    pgms::FieldArg<Text<10>> location;             //  5
    pgms::FieldArg<Text<15>> lot;                  //  6
    pgms::FieldArg<Num<8>> lot_limit_date;         //  7
    pgms::FieldArg<Num<8>> date;                   //  8 DDMMYYYY
    pgms::FieldArg<Num<10>> time;                  //  9
    pgms::FieldArg<SNum<8, 3>> quantity;           // 10 negative: an exit
    pgms::FieldArg<Quantity> position_quantity;    // 11 as the caller read it
    pgms::FieldArg<Quantity> available;            // 12 the item's
    pgms::FieldArg<Text<1>> sign;                  // 13
    pgms::FieldArg<Text<1>> document_flag;         // 14
    pgms::FieldArg<Text<2>> origin;                // 15
    pgms::FieldArg<Text<15>> user_id;              // 16
    pgms::FieldArg<Text<15>> application;          // 17
    pgms::FieldArg<Text<50>> project;              // 18
    pgms::FieldArg<Text<1>> exit_flag;             // 19
    pgms::FieldArg<Text<288>> cost_table;          // 20
    pgms::FieldArg<Text<5445>> observation;        // 21
    pgms::FieldArg<Num<5>> result;                 // 22 RESULT-CODE
    pgms::SessionTail tail;                        // 23-27
};

// The routines with the record's arguments in their order; the call's
// return code.
int call_position_transfer(const PositionTransferCall& c);
int call_project_transfer(const ProjectTransferCall& c);
int call_reversal(const ReversalCall& c);
int call_movement(const MovementCall& c);

}  // namespace erp::mtl
