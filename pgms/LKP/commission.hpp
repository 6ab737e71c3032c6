// Sales commission of an invoice line or of a group of lines, with the
// deductions the caller chooses, and the table of commissions by rate.
#pragma once

#include <span>
#include <string_view>

#include "runtime/call/program.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::lkp {

// The tax values of a line (or the sums of a group) that may be deducted.
struct CommissionTaxes {
    Decimal ipi, icms, subst, iss, pis, cofins;
};

// The caller's seven deduction flags ("S" deducts), in the order IPI, ICMS,
// ICMS substitution, ISS, PIS, COFINS, percentage of the line value, and the
// deduction percentage (digits 2.2).
struct CommissionDeductions {
    std::span<const ArgView> flags;  // seven one-character fields
    Decimal percentage;
};

// Commission base: the line value less the flagged taxes and, when the
// seventh flag is "S" and the percentage is not zero, less line value x
// percentage / 100 (cut to 2 decimals). A base that the deductions would
// take below zero stops at zero: a commission is never negative.
Decimal commission_base(const Decimal& line_value, const CommissionTaxes& taxes,
                        const CommissionDeductions& deductions);

// Commission value: base x rate / 100, rounded half away from zero to 2
// decimals.
Decimal commission_value(const Decimal& base, const Decimal& rate);

// The commission-by-rate table: 10 entries of 28 characters, a rate (digits
// 2.2), a base and a value (digits 10.2 each). The group goes into the first
// entry with its rate (adding base and value) or, failing that, the first
// entry with rate zero; with all ten entries taken by other rates it is left
// out. Sums that would not fit their field raise FieldOverflow.
void add_to_rate_table(std::span<char> table, const Decimal& rate, const Decimal& base,
                       const Decimal& value);

}  // namespace erp::lkp
