// The one record of the run-parameter file CPRLAPOP of the time-booking
// check list: the request screen PRDP0002 writes it and the run PRDI0002
// reads it once. Offsets below count from 0.
//
// Every field is text: the screen copies its numeric fields and its dates
// (day, month, year, as typed) in byte for byte, and the run checks them
// before they reach a statement.
#pragma once

#include <cstddef>

#include "pgms/shared/session_areas.hpp"
#include "runtime/fields/field.hpp"

namespace erp::prd {

// 192 characters. A range is on when its flag is "1"; any other flag (a
// blank included) leaves it off.
struct TimeBookingParameters : RecordBytes<TimeBookingParameters> {
    Text<80> heading;          //   0 printed on line 1 of the report
    Text<1> order_flag;        //  80
    Text<10> first_order;      //  81
    Text<10> last_order;       //  91
    Text<1> operation_flag;    // 101
    Text<5> first_operation;   // 102
    Text<5> last_operation;    // 107
    Text<1> subcentre_flag;    // 112
    Text<15> first_subcentre;  // 113
    Text<15> last_subcentre;   // 128
    Text<1> machine_flag;      // 143
    Text<15> first_machine;    // 144
    Text<15> last_machine;     // 159
    Text<1> date_flag;         // 174
    Text<8> first_date;        // 175 day, month, year
    Text<8> last_date;         // 183 day, month, year
    Text<1> summary_flag;      // 191 "1": hours per activity

    // A flag "1" applies its range.
    bool by_order() const { return order_flag.view() == "1"; }
    bool by_operation() const { return operation_flag.view() == "1"; }
    bool by_subcentre() const { return subcentre_flag.view() == "1"; }
    bool by_machine() const { return machine_flag.view() == "1"; }
    bool by_date() const { return date_flag.view() == "1"; }
};
static_assert(sizeof(TimeBookingParameters) == 192);
static_assert(offsetof(TimeBookingParameters, order_flag) == 80);
static_assert(offsetof(TimeBookingParameters, operation_flag) == 101);
static_assert(offsetof(TimeBookingParameters, subcentre_flag) == 112);
static_assert(offsetof(TimeBookingParameters, machine_flag) == 143);
static_assert(offsetof(TimeBookingParameters, date_flag) == 174);
static_assert(offsetof(TimeBookingParameters, summary_flag) == 191);

}  // namespace erp::prd
