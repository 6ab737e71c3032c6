// The parts of the eight-digit dates, six-digit times and server stamps the
// registers keep, and the ways the programs show them: "31/01/2024" on
// reports and messages, "2024-01-31" in the NF-e and the fiscal files,
// "13:45:10" for a time, "01234-567" for a postal code.
//
// A date is year first (yyyymmdd, "ymd") or day first (ddmmyyyy, "dmy") as
// its column or field says; a server stamp is yyyymmddhhmmss followed by
// fractions of a second. Only the order of the parts changes: nothing here
// checks that the digits make a date (runtime/fields/date.hpp does).
#pragma once

#include <string>
#include <string_view>

namespace erp::pgms {

// Year-first dates.
constexpr std::string_view ymd_year(std::string_view ymd) { return ymd.substr(0, 4); }
constexpr std::string_view ymd_short_year(std::string_view ymd) { return ymd.substr(2, 2); }
constexpr std::string_view ymd_month(std::string_view ymd) { return ymd.substr(4, 2); }
constexpr std::string_view ymd_day(std::string_view ymd) { return ymd.substr(6, 2); }
// The year's last two digits and the month (yymm), as an access key states them.
constexpr std::string_view ymd_short_year_month(std::string_view ymd) { return ymd.substr(2, 4); }

// Day-first dates.
constexpr std::string_view dmy_day(std::string_view dmy) { return dmy.substr(0, 2); }
constexpr std::string_view dmy_month(std::string_view dmy) { return dmy.substr(2, 2); }
constexpr std::string_view dmy_year(std::string_view dmy) { return dmy.substr(4, 4); }
constexpr std::string_view dmy_short_year(std::string_view dmy) { return dmy.substr(6, 2); }

// Times of six digits.
constexpr std::string_view time_hours(std::string_view hhmmss) { return hhmmss.substr(0, 2); }
constexpr std::string_view time_minutes(std::string_view hhmmss) { return hhmmss.substr(2, 2); }
constexpr std::string_view time_seconds(std::string_view hhmmss) { return hhmmss.substr(4, 2); }

// A time kept with fractions of a second: its six digits.
constexpr std::string_view time_without_fractions(std::string_view time) { return time.substr(0, 6); }

// A server stamp's date, time, and hours and minutes.
constexpr std::string_view stamp_ymd(std::string_view stamp) { return stamp.substr(0, 8); }
constexpr std::string_view stamp_time(std::string_view stamp) { return stamp.substr(8, 6); }
constexpr std::string_view stamp_hours(std::string_view stamp) { return stamp.substr(8, 2); }
constexpr std::string_view stamp_minutes(std::string_view stamp) { return stamp.substr(10, 2); }
// Its time with the four digits of fractions of a second.
constexpr std::string_view stamp_time_and_fractions(std::string_view stamp) { return stamp.substr(8, 10); }

// A date's first eight characters, blanks filling a text shorter than a date.
inline std::string padded_date(std::string_view text) {
    std::string d(text.substr(0, 8));
    d.resize(8, ' ');
    return d;
}

// "dd/mm/yyyy".
inline std::string slashed_ymd(std::string_view ymd) {
    return std::string(ymd_day(ymd)) + "/" + std::string(ymd_month(ymd)) + "/" + std::string(ymd_year(ymd));
}
inline std::string slashed_dmy(std::string_view dmy) {
    return std::string(dmy_day(dmy)) + "/" + std::string(dmy_month(dmy)) + "/" + std::string(dmy_year(dmy));
}

// "yyyy-mm-dd".
inline std::string dashed_ymd(std::string_view ymd) {
    return std::string(ymd_year(ymd)) + "-" + std::string(ymd_month(ymd)) + "-" + std::string(ymd_day(ymd));
}
inline std::string dashed_dmy(std::string_view dmy) {
    return std::string(dmy_year(dmy)) + "-" + std::string(dmy_month(dmy)) + "-" + std::string(dmy_day(dmy));
}

// The same date with its parts in the other order, as ymd_to_dmy and
// dmy_to_ymd give it, for a text that may be longer than its date (the
// parts are read from its start).
inline std::string ymd_as_dmy(std::string_view ymd) {
    return std::string(ymd_day(ymd)) + std::string(ymd_month(ymd)) + std::string(ymd_year(ymd));
}
inline std::string dmy_as_ymd(std::string_view dmy) {
    return std::string(dmy_year(dmy)) + std::string(dmy_month(dmy)) + std::string(dmy_day(dmy));
}

// The eight digits of a "yyyy-mm-dd" date (an XML date), year first.
inline std::string ymd_of_dashed(std::string_view dashed) {
    return std::string(dashed.substr(0, 4)) + std::string(dashed.substr(5, 2)) + std::string(dashed.substr(8, 2));
}

// "hh:mm:ss".
inline std::string coloned_time(std::string_view hhmmss) {
    return std::string(time_hours(hhmmss)) + ":" + std::string(time_minutes(hhmmss)) + ":" +
           std::string(time_seconds(hhmmss));
}

// A time's six digits name a time of day: hours under 24, minutes and
// seconds under 60 (the digits themselves are the caller's check).
inline bool time_of_day(std::string_view hhmmss) {
    return time_hours(hhmmss) < "24" && time_minutes(hhmmss) < "60" && time_seconds(hhmmss) < "60";
}

// A postal code's eight digits as "NNNNN-NNN".
inline std::string dashed_postal_code(std::string_view digits) {
    return std::string(digits.substr(0, 5)) + "-" + std::string(digits.substr(5, 3));
}

}  // namespace erp::pgms
