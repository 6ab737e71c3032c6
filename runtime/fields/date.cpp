#include "runtime/fields/date.hpp"

#include <cstdio>
#include <stdexcept>

namespace erp {

namespace {

constexpr int first_year = 1601;
constexpr int last_year = 9999;

struct Ymd {
    int y = 0, m = 0, d = 0;
};

// Parses eight digits laid out as year, month, day; false when not digits.
bool split(std::string_view s, bool day_first, Ymd& out) {
    if (s.size() != 8) return false;
    int v[8];
    for (int i = 0; i < 8; ++i) {
        if (s[static_cast<std::size_t>(i)] < '0' || s[static_cast<std::size_t>(i)] > '9') return false;
        v[i] = s[static_cast<std::size_t>(i)] - '0';
    }
    auto num = [&](int at, int n) {
        int r = 0;
        for (int i = at; i < at + n; ++i) r = r * 10 + v[i];
        return r;
    };
    out = day_first ? Ymd{num(4, 4), num(2, 2), num(0, 2)} : Ymd{num(0, 4), num(4, 2), num(6, 2)};
    return true;
}

bool valid(const Ymd& t) {
    return t.y >= first_year && t.y <= last_year && t.d >= 1 && t.d <= days_in_month(t.y, t.m);
}

Ymd checked(std::string_view ymd) {
    Ymd t;
    if (!split(ymd, false, t) || !valid(t))
        throw std::invalid_argument("not a valid date: \"" + std::string(ymd) + "\"");
    return t;
}

std::string format(const Ymd& t) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.y, t.m, t.d);
    return std::string(buf, 8);
}

// Days since 1970-01-01 of a civil date and back (proleptic Gregorian).
std::int64_t days_from_civil(Ymd t) {
    std::int64_t y = t.y - (t.m <= 2);
    std::int64_t era = y / 400;  // years here are never negative
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (t.m + (t.m > 2 ? -3 : 9)) + 2) / 5 + t.d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Ymd civil_from_days(std::int64_t z) {
    z += 719468;
    std::int64_t era = z / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return {y, m, d};
}

// Day 1 is 1601-01-01, a Monday.
const std::int64_t day_zero = days_from_civil({first_year, 1, 1}) - 1;
const std::int32_t last_day = static_cast<std::int32_t>(days_from_civil({last_year, 12, 31}) - day_zero);

}  // namespace

bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && leap_year(year) ? 29 : days[month - 1];
}

bool valid_date_ymd(std::string_view ymd) {
    Ymd t;
    return split(ymd, false, t) && valid(t);
}

bool valid_date_dmy(std::string_view dmy) {
    Ymd t;
    return split(dmy, true, t) && valid(t);
}

std::int32_t day_number(std::string_view ymd) {
    return static_cast<std::int32_t>(days_from_civil(checked(ymd)) - day_zero);
}

std::string date_of_day(std::int32_t day) {
    if (day < 1 || day > last_day) throw std::out_of_range("day number out of range: " + std::to_string(day));
    return format(civil_from_days(day + day_zero));
}

std::string dmy_to_ymd(std::string_view dmy) {
    if (dmy.size() != 8) throw std::invalid_argument("a date has 8 characters: \"" + std::string(dmy) + "\"");
    return std::string(dmy.substr(4, 4)).append(dmy.substr(2, 2)).append(dmy.substr(0, 2));
}

std::string ymd_to_dmy(std::string_view ymd) {
    if (ymd.size() != 8) throw std::invalid_argument("a date has 8 characters: \"" + std::string(ymd) + "\"");
    return std::string(ymd.substr(6, 2)).append(ymd.substr(4, 2)).append(ymd.substr(0, 4));
}

std::string month_end(std::string_view ymd) {
    Ymd t = checked(ymd);
    t.d = days_in_month(t.y, t.m);
    return format(t);
}

int weekday(std::string_view ymd) { return (day_number(ymd) - 1) % 7 + 1; }

std::string add_days(std::string_view ymd, std::int32_t days) {
    std::int64_t day = std::int64_t{day_number(ymd)} + days;
    if (day < 1 || day > last_day) throw std::out_of_range("date out of range: " + std::string(ymd) + " plus " + std::to_string(days) + " days");
    return date_of_day(static_cast<std::int32_t>(day));
}

}  // namespace erp
