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
#include <vector>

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
    // The first installment that cannot be billed, and why: no due date, a
    // day that does not exist, a day before the emission or before the
    // installment stored ahead of it, or no value. Empty when every
    // installment holds.
    std::string date_fault;
};

// Why the invoice cannot be written for its bill: an installment whose due
// date cannot be billed (`date_fault`), or installments that do not add up
// to the invoice's value (`v_nf`, the NF-e's vNF): vLiq, the dup values and
// vPag state the same sale. None for an invoice without installments or a
// bill that holds.
std::optional<std::string> bill_refusal(const BillingData& bill, const Decimal& v_nf);

// One installment's sequence and due date (DDMMYYYY, zeros for none), in
// stored order, and whether it has a value.
struct DueDate {
    std::string sequence, dmy;
    bool valued = true;
};

// The first installment the bill cannot state, and why: no due date
// ("PARCELA 02 SEM DATA DE VENCIMENTO"), a day that does not exist, a day
// before the emission (`emission_dmy`, when it is a date) or before the
// installment stored ahead of it, or no value ("PARCELA 01 SEM VALOR");
// empty when every installment holds. The authority takes only days that
// exist, none before the emission, the duplicates in the order of their
// due dates, each of a value above zero and numbered 001, 002, ... without
// a gap: an installment of no value can be neither stated nor left out.
std::string due_date_fault(const std::vector<DueDate>& dates, std::string_view emission_dmy);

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
// stops at its 20 entries. The installments are given in their stored
// order, each numbered by its place (nDup 001, 002, ...), so the bill
// never renumbers them: the first whose due date is missing, is no day,
// comes before the emission (`emission_dmy`) or before the installment
// ahead of it is noted (`date_fault`), for the run to refuse the invoice.
std::optional<BillingData> read_billing(const BillingRequest& request, const NfeSession& session);

}  // namespace erp::sls
