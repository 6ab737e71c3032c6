// Eight-digit dates: the few calculations the programs make on them.
//
// Dates are eight digits, year, month, day ("20240131") unless a function
// says day, month, year. "00000000" means no date: it is not a valid date and
// takes no part in arithmetic. Valid years run from 1601 to 9999.
//
// A day number counts whole days, 1601-01-01 being day 1; the difference of
// two day numbers is the number of days between the dates, and adding n to a
// day number gives the date n days later.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace erp {

bool leap_year(int year);
// Days of the month (28 to 31); 0 for a month outside 1..12.
int days_in_month(int year, int month);

bool valid_date_ymd(std::string_view ymd);
bool valid_date_dmy(std::string_view dmy);

// Throws std::invalid_argument for a date that is not valid (also "00000000").
std::int32_t day_number(std::string_view ymd);
// Throws std::out_of_range outside 1601-01-01 .. 9999-12-31.
std::string date_of_day(std::int32_t day);

// The same date with its parts in the other order. Only the order changes:
// "00000000" stays "00000000". Throws std::invalid_argument unless 8 bytes.
std::string dmy_to_ymd(std::string_view dmy);
std::string ymd_to_dmy(std::string_view ymd);

// The last day of the date's month. Throws std::invalid_argument when the
// date is not valid.
std::string month_end(std::string_view ymd);
// 1 Monday .. 7 Sunday. Throws std::invalid_argument when not valid.
int weekday(std::string_view ymd);
// The date `days` days later (earlier when negative).
std::string add_days(std::string_view ymd, std::int32_t days);

}  // namespace erp
