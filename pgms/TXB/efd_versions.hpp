// The layout versions of the SPED EFD ICMS/IPI file (COD_VER of record
// 0000), one table for the parameter screen TXBP0001 and the fiscal-file
// run TXBI0001. A version is valid for the periods of its year: "001" for
// 2008 up to "016" for 2022 (2012 split at July), "017" 2023, "018" 2024,
// "019" 2025 and "020" from 2026 on.
#pragma once

#include <string_view>
#include "pgms/common/date_text.hpp"

namespace erp::txb {

// LAYOUT-VERSION of a day whose year has these last two digits and this
// month, compared as characters. Nothing for any other year digits.
constexpr std::string_view version_of_year(std::string_view year, std::string_view month) {
    constexpr std::string_view kByYear[] = {"001", "002", "003", "004", "",    "007", "008", "009",
                                            "010", "011", "012", "013", "014", "015", "016", "017",
                                            "018", "019"};
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (year.size() != 2 || month.size() != 2 || !digit(year[0]) || !digit(year[1])) return {};
    if (year == "12") {
        if (month >= "01" && month <= "06") return "005";
        if (month > "06") return "006";
        return {};
    }
    if (year >= "08" && year <= "25") return kByYear[(year[0] - '0') * 10 + (year[1] - '0') - 8];
    if (year >= "26") return "020";
    return {};
}

// The version of a day written DDMMYYYY (the parameter record's dates).
constexpr std::string_view version_of_day(std::string_view ddmmyyyy) {
    if (ddmmyyyy.size() != 8) return {};
    return version_of_year(pgms::dmy_short_year(ddmmyyyy), pgms::dmy_month(ddmmyyyy));
}

static_assert(version_of_year("23", "01") == "017");
static_assert(version_of_year("24", "05") == "018");
static_assert(version_of_year("25", "12") == "019");
static_assert(version_of_year("26", "01") == "020");
static_assert(version_of_year("99", "01") == "020");

}  // namespace erp::txb
