// The ICMS substitution formulas shared by the invoice line builder and the
// invoice lines screen: each case worked out by hand, cut and rounded half
// away from zero, where the two roundings part and where they agree.
#include <gtest/gtest.h>

#include <string>

#include "pgms/common/st_arithmetic.hpp"

namespace erp::pgms::st_arithmetic_test {
namespace {

enum class Formula { base_with_margin, base_share, value, fcp_value };

struct StCase {
    Formula formula;
    const char* base;
    const char* rate;       // margin, share, ST rate or FCP rate
    const char* own_icms;   // the ST value's only
    const char* cut;
    const char* rounded;
};

// clang-format off
const StCase kStCases[] = {
    // base x (100 + margin) / 100
    {Formula::base_with_margin, "100.00", "40",       "0", "140.00", "140.00"},
    {Formula::base_with_margin, "123.45", "33.33",    "0", "164.59", "164.60"},   // 164.595885
    {Formula::base_with_margin, "50.00",  "0",        "0", "50.00",  "50.00"},
    {Formula::base_with_margin, "0.07",   "42.8571",  "0", "0.09",   "0.10"},     // 0.099999...
    // base x share / 100
    {Formula::base_share,       "10.01",  "55.5",     "0", "5.55",   "5.56"},     // 5.55555
    {Formula::base_share,       "164.59", "58.82",    "0", "96.81",  "96.81"},    // 96.811838
    {Formula::base_share,       "200.00", "100",      "0", "200.00", "200.00"},
    // base x rate / 100 - own ICMS, never below zero
    {Formula::value,            "140.55", "18",       "7.00",   "18.29", "18.30"},  // 18.299
    {Formula::value,            "100.03", "17.5",     "0",      "17.50", "17.51"},  // 17.50525
    {Formula::value,            "100.00", "12",       "12.00",  "0.00",  "0.00"},   // own ICMS equal to the tax
    {Formula::value,            "100.00", "12",       "12.01",  "0.00",  "0.00"},   // own ICMS above the tax
    {Formula::value,            "100.00", "12",       "12.006", "0.00",  "0.00"},   // -0.006 does not round to -0.01
    {Formula::value,            "0",      "18",       "0",      "0.00",  "0.00"},
    // base x FCP rate / 100
    {Formula::fcp_value,        "140.55", "1.5",      "0", "2.10",   "2.11"},     // 2.10825
    {Formula::fcp_value,        "140.55", "2",        "0", "2.81",   "2.81"},     // 2.811
};
// clang-format on

Decimal apply(const StCase& c, Rounding rounding) {
    const Decimal base = Decimal::parse(c.base), rate = Decimal::parse(c.rate), own = Decimal::parse(c.own_icms);
    switch (c.formula) {
        case Formula::base_with_margin: return st_base_with_margin(base, rate, rounding);
        case Formula::base_share: return st_base_share(base, rate, rounding);
        case Formula::value: return st_value(base, rate, own, rounding);
        case Formula::fcp_value: return fcp_st_value(base, rate, rounding);
    }
    return Decimal(-1);
}

TEST(StArithmetic, EachFormulaCutAndRoundedToTwoDecimals) {
    for (const StCase& c : kStCases) {
        SCOPED_TRACE(std::string(c.base) + " / " + c.rate + " / " + c.own_icms);
        const Decimal cut = apply(c, Rounding::truncate);
        const Decimal rounded = apply(c, Rounding::half_away_from_zero);
        EXPECT_EQ(cut, Decimal::parse(c.cut));
        EXPECT_EQ(rounded, Decimal::parse(c.rounded));
        EXPECT_FALSE(rounded.is_negative());
    }
}

}  // namespace
}  // namespace erp::pgms
