// The arguments of the time bookings screen's long calls, by name: the
// booking reader PRDV0001, the production-order read CHK00033 and the
// booking writers DA002N01, CHK00070 (a work group's) and DA002C01. A
// caller fills the record with designated initializers, in the routine's
// order: an argument left out, or put in another's place, does not compile,
// and each member takes only the field it holds (pgms/common/field_arg.hpp).
// The outputs without a name of their own are named by their place in the
// list.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::prd {

using pgms::FieldArg;

// PRDV0001: the booking of a key, locked; the fields after the key out.
struct BookingReadCall {
    FieldArg<Text<18>> operation;          //  1 the screen's event name
    FieldArg<Text<1>> kind;                //  2 "R" by resource, "G" by work group
    FieldArg<Text<15>> resource;           //  3
    FieldArg<Text<10>> work_group;         //  4
    FieldArg<Num<8>> start_date;           //  5 day, month, year
    FieldArg<Num<10>> start_time;          //  6
    FieldArg<Text<1>> closed_order_rule;   //  7
    FieldArg<Num<10>> order;               //  8 out
    FieldArg<Num<5>> order_operation;      //  9 out
    FieldArg<Num<8>> booking_date;         // 10 out
    FieldArg<Num<8>> end_date;             // 11 out
    FieldArg<Num<10>> end_time;            // 12 out
    FieldArg<Text<15>> subcentre;          // 13 out
    FieldArg<Text<15>> operator_id;        // 14 out
    FieldArg<Text<3>> activity;            // 15 out
    FieldArg<Num<8, 3>> quantity;          // 16 out
    FieldArg<Text<1>> booking_flag;        // 17 out
    FieldArg<Num<1>> shift;                // 18 out
    FieldArg<Text<17>> activity_text;      // 19 out
    FieldArg<Text<1>> activity_order;      // 20 the activity's order use, out
    FieldArg<Text<15>> user_id;            // 21
    FieldArg<Text<8>> caller;              // 22 the caller's program id
    FieldArg<Text<1>> mode;                // 23 out: "A" read, "I" new
    FieldArg<Num<5>> result;               // 24 RESULT-CODE
    pgms::SessionTail tail;                // 25-29
};

// PRDV0001 with the record's arguments in its order; the call's return code.
int call_booking_read(const BookingReadCall& c);

// CHK00033 "4" (open orders) or "6" (any): a production order's data.
struct ProductionOrderCall {
    using Quantity = Num<8, 3>;

    FieldArg<Text<1>> function;            //  1 "4" or "6"
    FieldArg<Num<10>> order;               //  2
    FieldArg<Text<16>> item;               //  3 out
    FieldArg<Text<1>> kind;                //  4 out: "P" or "S"
    FieldArg<Text<2>> revision;            //  5 out
    FieldArg<Text<15>> application;        //  6 out
    FieldArg<Text<50>> text_7;             //  7 out
    FieldArg<Text<10>> text_8;             //  8 out
    FieldArg<Text<15>> lot;                //  9 out
    FieldArg<Num<8>> date_10;              // 10 out
    FieldArg<Num<8>> date_11;              // 11 out
    FieldArg<Num<10>> number_12;           // 12 out
    FieldArg<Num<8>> start_date;           // 13 the order's start date, out
    FieldArg<Num<10>> number_14;           // 14 out
    FieldArg<Num<8>> first_date;           // 15 out
    FieldArg<Num<8>> closing_date;         // 16 zeros while the order is open, out
    FieldArg<Num<2>> number_17;            // 17 out
    FieldArg<Quantity> to_manufacture;     // 18 out
    FieldArg<Quantity> manufactured;       // 19 out
    FieldArg<Text<2>> text_20;             // 20 out
    FieldArg<Text<55>> item_description;   // 21 out
    FieldArg<Text<4>> data_22;             // 22 out
    FieldArg<Text<1>> data_23;             // 23 out
    FieldArg<Num<5>> result;               // 24 RESULT-CODE
    pgms::SessionTail tail;                // 25-29
};

// CHK00033 with the record's arguments in its order; the call's return code.
int call_production_order(const ProductionOrderCall& c);

// What the booking writers take of a booking's start: the day and time it
// began and the order operation booked.
struct BookingStart {
    FieldArg<Num<8>> start_date;           // day, month, year
    FieldArg<Num<10>> start_time;          // hhmmss and four zeros
    FieldArg<Num<10>> order;
    FieldArg<Num<5>> order_operation;
};

// What they take of its end and its work, after the start (and the day
// booked, where they take it).
struct BookingFinish {
    using Amount = Num<10, 2>;

    FieldArg<Num<8>> end_date;
    FieldArg<Num<10>> end_time;
    FieldArg<Text<15>> subcentre;
    FieldArg<Text<15>> operator_id;
    FieldArg<Text<3>> activity;
    FieldArg<Num<8, 3>> quantity;
    FieldArg<Amount> amounts[3];
    FieldArg<Text<1>> booking_flag;
    FieldArg<Num<1>> shift;
    FieldArg<Text<1>> writer_flag;
};

// DA002N01: one resource's booking inserted.
struct BookingInsertCall {
    FieldArg<Text<15>> resource;           //  1
    BookingStart start;                    //  2-5
    FieldArg<Num<8>> booking_date;         //  6
    BookingFinish finish;                  //  7-18
    pgms::SessionTail tail;                // 19-23
};

int call_booking_insert(const BookingInsertCall& c);

// CHK00070: the booking inserted for every resource of a work group.
struct GroupBookingInsertCall {
    FieldArg<Text<10>> work_group;         //  1
    BookingStart start;                    //  2-5
    FieldArg<Num<8>> booking_date;         //  6
    BookingFinish finish;                  //  7-18
    pgms::SessionTail tail;                // 19-23
};

int call_group_booking_insert(const GroupBookingInsertCall& c);

// DA002C01: a booking updated.
struct BookingUpdateCall {
    FieldArg<Text<1>> kind;                //  1 "R" by resource, "G" by work group
    FieldArg<Text<10>> work_group;         //  2
    FieldArg<Text<15>> resource;           //  3
    BookingStart start;                    //  4-7
    BookingFinish finish;                  //  8-19
    pgms::SessionTail tail;                // 20-24
};

int call_booking_update(const BookingUpdateCall& c);

}  // namespace erp::prd
