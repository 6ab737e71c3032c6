// A check of the output register's rows (LVFARSHD, LVFARSIT, LVFARSCD) as
// an accountant reads the register of issued documents, written from the
// register's standard form and the NF-e's totals group, not from the
// program that books it:
//
//   - on every item and every row per fiscal code and rate, the accounting
//     value is the ICMS base plus the exempt or non-taxed amount plus the
//     other amount, and also the IPI base plus the IPI plus the IPI's exempt
//     or non-taxed amount plus its other amount;
//   - a document cancelled, denied or voided (situation 02, 04, 05) carries
//     no amount at all;
//   - the rows per fiscal code and rate add up to the invoice's items;
//   - against the document's NF-e (its <ICMSTot>): the accounting values add
//     up to vNF, the ICMS to vICMS, the FCP (each item's base at its FCP
//     rate, to the cent below) to vFCP, the IPI to vIPI plus vIPIDevol (the
//     IPI of goods returned, debited again) and the ST debited
//     to vST plus vFCPST (ST retained earlier, vFCPSTRet and the retained
//     values of situation 60, is not debited).
//
// Each problem found is one line of text naming the invoice, the row and
// the figures; an empty list is a register an accountant can sign.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/db/statement.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::testing::register_check {

// The totals of an NF-e that the register must agree with.
struct NfeTotals {
    Decimal v_nf, v_icms, v_fcp, v_ipi, v_st, v_fcp_st;
    Decimal v_ipi_devol = {};  // optional in the group: zero when absent
};

// The totals of an NF-e's XML text (its <total><ICMSTot> group); nothing
// when the group or one of its values is missing.
std::optional<NfeTotals> nfe_totals(std::string_view xml);

// The problems of every booked row of the company and unit: the column
// identities, void documents without amounts, the rows per code adding up
// to the items.
std::vector<std::string> problems(const db::DbContext& ctx, std::string_view company, std::string_view unit);

// The problems of one booked invoice (ten-digit number) against its NF-e's
// totals; one problem when it is not booked.
std::vector<std::string> against_nfe(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                                     std::string_view number, const NfeTotals& nfe);

// The problems as one text, one per line (for a test's failure message).
std::string joined(const std::vector<std::string>& problems);

}  // namespace erp::testing::register_check
