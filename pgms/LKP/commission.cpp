#include "pgms/LKP/commission.hpp"

#include "pgms/LKP/reader_frame.hpp"

namespace erp::lkp {

namespace {
bool deducts(const ArgView& flag) { return flag.size > 0 && flag.data[0] == 'S'; }
}  // namespace

Decimal commission_base(const Decimal& line_value, const CommissionTaxes& taxes,
                        const CommissionDeductions& d) {
    Decimal base = line_value;
    const Decimal* in_order[] = {&taxes.ipi, &taxes.icms, &taxes.subst,
                                 &taxes.iss, &taxes.pis,  &taxes.cofins};
    for (std::size_t i = 0; i < 6; ++i)
        if (deducts(d.flags[i])) base -= *in_order[i];
    if (deducts(d.flags[6]) && !d.percentage.is_zero())
        base -= divide(line_value * d.percentage, Decimal(100), 2);
    if (base.is_negative()) base = Decimal();
    return base;
}

Decimal commission_value(const Decimal& base, const Decimal& rate) {
    return divide(base * rate, Decimal(100), 2, Rounding::half_away_from_zero);
}

void add_to_rate_table(std::span<char> table, const Decimal& rate, const Decimal& base,
                       const Decimal& value) {
    constexpr std::size_t kEntry = 28;
    for (std::size_t at = 0; at + kEntry <= table.size() && at < 10 * kEntry; at += kEntry) {
        const auto entry_rate = table.subspan(at, 4);
        const auto entry_base = table.subspan(at + 4, 12);
        const auto entry_value = table.subspan(at + 16, 12);
        const Decimal held = value_of(entry_rate, 2);
        if (held == rate) {
            add_checked(entry_base, 2, base);
            add_checked(entry_value, 2, value);
            return;
        }
        if (held.is_zero()) {
            put_checked(entry_rate, 2, rate);
            put_checked(entry_base, 2, base);
            put_checked(entry_value, 2, value);
            return;
        }
    }
}

}  // namespace erp::lkp
