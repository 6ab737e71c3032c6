#include "runtime/fields/date.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace erp::date_test {
namespace {

TEST(Date, Validity) {
    struct Case {
        const char* ymd;
        bool valid;
    };
    const Case cases[] = {
        {"20240229", true},  {"20230229", false}, {"19000229", false}, {"20000229", true},
        {"00000000", false}, {"20241301", false}, {"20240100", false}, {"20240431", false},
        {"20241231", true},  {"2024013", false},  {"2024O101", false}, {"16010101", true},
        {"16001231", false}, {"99991231", true},  {"20240101 ", false},
    };
    for (const auto& c : cases) EXPECT_EQ(valid_date_ymd(c.ymd), c.valid) << c.ymd;
    EXPECT_TRUE(valid_date_dmy("29022024"));
    EXPECT_FALSE(valid_date_dmy("20240229"));
}

TEST(Date, DayNumbersCountConsecutiveDays) {
    EXPECT_EQ(day_number("16010101"), 1);
    EXPECT_EQ(day_number("20240301") - day_number("20240228"), 2);
    EXPECT_EQ(day_number("20230301") - day_number("20230228"), 1);
    EXPECT_EQ(day_number("20250101") - day_number("20240101"), 366);

    // Walk day by day across 1900, 2000 and 2100, counting the calendar by
    // hand: every date is valid and one day number after the last.
    int y = 1899, m = 12, d = 31;
    std::int32_t n = day_number("18991231");
    while (y < 2101) {
        if (++d > days_in_month(y, m)) {
            d = 1;
            if (++m > 12) m = 1, ++y;
        }
        char ymd[32];
        std::snprintf(ymd, sizeof ymd, "%04d%02d%02d", y, m, d);
        ASSERT_EQ(day_number(ymd), ++n) << ymd;
        ASSERT_EQ(date_of_day(n), ymd);
    }
    EXPECT_EQ(date_of_day(day_number("99991231")), "99991231");
    EXPECT_THROW(day_number("00000000"), std::invalid_argument);
    EXPECT_THROW(day_number("20230229"), std::invalid_argument);
    EXPECT_THROW(date_of_day(0), std::out_of_range);
    EXPECT_THROW(date_of_day(day_number("99991231") + 1), std::out_of_range);
}

TEST(Date, AddDaysMonthEndAndWeekday) {
    EXPECT_EQ(add_days("20241231", 1), "20250101");
    EXPECT_EQ(add_days("20240301", -1), "20240229");
    EXPECT_EQ(add_days("20240131", 89), "20240429");
    EXPECT_THROW(add_days("99991231", 1), std::out_of_range);
    EXPECT_THROW(add_days("20240101", INT32_MAX), std::out_of_range);

    EXPECT_EQ(month_end("20240215"), "20240229");
    EXPECT_EQ(month_end("21000201"), "21000228");
    EXPECT_EQ(month_end("20241201"), "20241231");
    EXPECT_THROW(month_end("00000000"), std::invalid_argument);

    EXPECT_EQ(weekday("16010101"), 1);  // Monday
    EXPECT_EQ(weekday("20240101"), 1);
    EXPECT_EQ(weekday("20241225"), 3);  // Wednesday
    EXPECT_EQ(weekday("20000101"), 6);  // Saturday
    EXPECT_EQ(weekday("20240107"), 7);  // Sunday
}

TEST(Date, RearrangesDayMonthYear) {
    EXPECT_EQ(dmy_to_ymd("31122024"), "20241231");
    EXPECT_EQ(ymd_to_dmy("20241231"), "31122024");
    EXPECT_EQ(dmy_to_ymd("00000000"), "00000000");
    EXPECT_THROW(dmy_to_ymd("3112024"), std::invalid_argument);
}

}  // namespace
}  // namespace erp
