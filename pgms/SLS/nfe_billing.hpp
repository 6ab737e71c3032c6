// The bill of an invoice as both electronic-invoice generators read it (the
// XML file and the text layout format the same record): when the run asks
// for it, the installments are first registered by CHK00125 "1" in a
// transaction of their own, then read back through CHK00162 "3", scaled by
// the invoice type's reduction factor and summed.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

struct NfeSession;

inline constexpr std::size_t kMaxInstallments = 20;

struct InstallmentData {
    Num<8> due_dmy;       // day, month, year
    Num<10, 2> value;     // scaled by the reduction factor
};

struct BillingData {
    std::size_t count = 0;  // never above kMaxInstallments
    std::array<InstallmentData, kMaxInstallments> installments;
    Decimal total;          // the sum of the scaled values
    std::string undated;    // the sequence of the first installment without a due date
};

// Why the invoice cannot be written for its bill: an installment without a
// due date, or installments that do not add up to the invoice's value
// (`v_nf`, the NF-e's vNF): vLiq, the dup values and vPag state the same
// sale. None for an invoice without installments or a bill that holds.
std::optional<std::string> bill_refusal(const BillingData& bill, const Decimal& v_nf);

struct BillingRequest {
    std::string_view billing_flag;  // "1": register the installments before reading them
    Text<1> invoice_type;
    Num<10> invoice_number;
    Num<8> emission_dmy;            // passed to the registration
    Num<8> registration_dmy;        // passed to the registration
    Decimal reduction_factor;       // zero: the values stay as read

    bool registers_installments() const { return billing_flag == "1"; }
};

// Registers (when the flag is "1") and reads the invoice's installments.
// The registration is one save: autocommit off, CHK00125, commit, autocommit
// on; a switch, the routine (a non-zero return or a database error reported
// meanwhile) or the commit failing rolls it back, and the answer is empty:
// the invoice is not to be written. Without the flag no transaction is
// opened and CHK00125 is not called. Each value read is multiplied by the
// factor (when not zero) and rounded to cents; a count beyond the table
// stops at its 20 entries. The installments are given in the order of
// their due dates (those of one date as read); one without a due date is
// noted (`undated`), for the run to refuse the invoice.
std::optional<BillingData> read_billing(const BillingRequest& request, const NfeSession& session);

}  // namespace erp::sls
