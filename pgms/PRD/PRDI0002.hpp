// PRDI0002, the check list of production time bookings per production order
// ("RELATORIO DE APONTAMENTOS POR OP - CONFERENCIA"), submitted by the
// request screen PRDP0002 with the run-parameter file CPRLAPOP
// (time_booking_parameters.hpp) and printed into CPRRAPOP.
//
// What the run selects is one statement; it is here so that its conditions
// can be seen apart from the print.
#pragma once

#include <string>
#include <string_view>

#include "pgms/PRD/time_booking_parameters.hpp"
#include "runtime/db/sql.hpp"

namespace erp::prd {

// The selection of the bookings in the record's ranges, for the session's
// company and unit (each range's flag "1": an equality when its first and
// last value are equal, else a range with both ends; the date range on both
// the start and the end date). `fault` gets 0, or the code above when a
// range value is not what its column holds; the statement is then empty.
db::SqlBuilder booking_statement(const TimeBookingParameters& p, std::string_view company, std::string_view unit,
                                 int& fault);

}  // namespace erp::prd
