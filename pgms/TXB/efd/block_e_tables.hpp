// The tables of block E that the document lines of blocks C and D feed
// while they are written, and from which the block-E period writers sum
// what falls inside each assessment period of LVFARACD:
//
//   E115 codes     one entry per (document date, additional-information
//                  code), for the E115 lines of the ICMS periods;
//   ST per state   per (state, document date) the ST of the lines in five
//                  amounts: returns (A), reimbursements (B), other credits
//                  (C), retained ST (D) and special debits (E, never fed),
//                  for E210;
//   DIFAL per state per (state, document date) the poverty fund and the
//                  rate difference, credits and debits (F1 to F4), for E310.
//
// A table keeps its keys in the order first met; a key once used stays for
// the run and every look-up walks the slots from the first. The tables grow
// as far as the month needs (a month with ST sales to five states on twenty
// days already holds a hundred state-and-date keys) up to kMaxSlots; a key
// beyond that ends the run (00597) instead of understating the tax.
//
// IPI-TOTALS-TABLE: per (CFOP, IPI situation), in the order first met, the
// accounting value, IPI base and IPI amount of the lines per document date,
// for E510. It grows like the others (a month of thirty pairs sold on every
// working day is already past the twenty pairs of ninety-nine dates the
// layout of the old tables held); a pair or date beyond kMaxSlots ends the
// run (00597) rather than understate the IPI of E510 and E520.
//
// ICMS-TOTALS: per document date the ICMS of the analytic lines the file
// writes (C190, C590, D190, D590), debits (CFOP 5, 6, 7) and credits
// (CFOP 1, 2, 3) apart, for E110: its totals are the documents the file
// declares, so the assessment never differs from them.
//
// The run's tables are the block-E hand-over of the document scans; a
// hand-over put in place by set_block_e_handover (a test's recorder) hears
// every call too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/TXB/efd/block_e_handover.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::txb::efd {

// ASSESSMENT-BALANCE: the balance of an assessment from its credits,
// debits and deductions (ICMS E110, ST E210, DIFAL and FCP E310).
struct AssessmentBalance {
    Decimal before_deductions;  // the debit balance before the deductions
    Decimal to_pay;             // the debit balance after them
    Decimal carry;              // the credit to carry to the next period
};
AssessmentBalance assessment_balance(const Decimal& credits, const Decimal& debits, const Decimal& deductions);

class BlockETables final : public BlockEHandover {
public:
    static constexpr std::size_t kMaxSlots = 99999;

    struct E115Entry {
        std::string date;  // yyyymmdd
        std::string code;  // 8 characters
    };
    struct StSlot {
        std::string state, date;
        Decimal returns, reimbursements, other_credits, retained, special_debits;  // A to E
    };
    struct DifalSlot {
        std::string state, date;
        Decimal fund_credits, fund_debits, difal_credits, difal_debits;  // F1 to F4
    };
    struct IpiDate {
        std::string date;  // yyyymmdd
        Decimal value, base, amount;
    };
    struct IcmsDate {
        std::string date;  // yyyymmdd
        Decimal debits, credits;
    };
    struct IpiPair {
        std::string cfop, situation;
        std::vector<IpiDate> dates;  // in the order first met
    };

    // ADD-E115-ENTRY: the pair once.
    void add_e115_entry(std::string_view date, std::string_view code);
    // ADD-E200-STATE-TOTALS: the amount into exactly one of A to D of the
    // (state, date) slot: an entry ("0") that is a return to A, of CFOP 1603
    // or 2603 to B, any other entry to C; an exit ("1") to D; another
    // indicator only makes the slot.
    void add_e200_state_totals(char indicator, std::string_view date, std::string_view state, const Decimal& amount,
                               std::string_view cfop, bool is_return);
    // ADD-E300-STATE-AMOUNTS: the origin share Z (when not zero) to the
    // first state's slot, the fund X and destination share Y to the second
    // state's, which is made even when all three are zero; credits on an
    // entry ("0"), debits on an exit ("1").
    void add_e300_state_amounts(char indicator, std::string_view first_state, std::string_view second_state,
                                std::string_view date, const Decimal& fund, const Decimal& destination,
                                const Decimal& origin);
    // ADD-E510-IPI-TOTALS: the line's three amounts into the date entry of
    // its (CFOP, IPI situation) pair, both made when new.
    void add_e510_ipi_totals(std::string_view cfop, std::string_view situation, std::string_view date,
                             const Decimal& value, const Decimal& base, const Decimal& amount);

    // ADD-ICMS-TOTALS: an analytic line's ICMS into its date's debits (CFOP
    // starting 5, 6 or 7) or credits (1, 2 or 3); another CFOP adds nothing.
    void add_icms_totals(std::string_view cfop, std::string_view date, const Decimal& icms);

    const std::vector<IcmsDate>& icms_totals() const { return icms_; }
    const std::vector<E115Entry>& e115_codes() const { return e115_; }
    const std::vector<StSlot>& st_states() const { return st_; }
    const std::vector<DifalSlot>& difal_states() const { return difal_; }
    const std::vector<IpiPair>& ipi_totals() const { return ipi_; }

    // The hand-over of the document lines.
    void benefit_code(std::string_view code, std::string_view date) override;
    void st_amount(const Decimal& amount, std::string_view state, std::string_view cfop, bool is_return,
                   char indicator, std::string_view date) override;
    void difal_shares(const Decimal& fund, const Decimal& destination, const Decimal& origin,
                      std::string_view sender_state, std::string_view destination_state, char indicator,
                      std::string_view date) override;
    void ipi_amounts(std::string_view cfop, std::string_view ipi_situation, const Decimal& value,
                     const Decimal& base, const Decimal& amount, std::string_view date) override;

private:
    // The (state, date) slot of a table, made at its end when new.
    template <class Slot>
    Slot& slot(std::vector<Slot>& table, std::string_view table_name, std::string_view state, std::string_view date);
    // The hand-over a test put in place, when it is not this table.
    BlockEHandover* listener();

    std::vector<E115Entry> e115_;
    std::vector<StSlot> st_;
    std::vector<DifalSlot> difal_;
    std::vector<IpiPair> ipi_;
    std::vector<IcmsDate> icms_;
};

}  // namespace erp::txb::efd
