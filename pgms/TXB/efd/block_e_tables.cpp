// The block-E tables fed by the document lines (block_e_tables.hpp).
#include "pgms/TXB/efd/block_e_tables.hpp"

#include <algorithm>

#include "messages/too_many_entries.hpp"
#include "pgms/TXB/efd/efd_run.hpp"

namespace erp::txb::efd {

namespace {

}  // namespace

AssessmentBalance assessment_balance(const Decimal& credits, const Decimal& debits, const Decimal& deductions) {
    Decimal balance, carry;
    if (debits > credits) balance = debits - credits;
    else if (credits > debits) carry = credits - debits;
    AssessmentBalance b;
    b.before_deductions = balance;
    if (balance.is_zero()) {
        carry += deductions;
    } else if (balance >= deductions) {
        balance -= deductions;
        carry = Decimal();
    } else {
        carry = deductions - balance;
        balance = Decimal();
    }
    b.to_pay = balance;
    b.carry = carry;
    return b;
}

template <class Slot>
Slot& BlockETables::slot(std::vector<Slot>& table, std::string_view table_name, std::string_view state,
                         std::string_view date) {
    const auto at = std::find_if(table.begin(), table.end(),
                                 [&](const Slot& s) { return s.state == state && s.date == date; });
    if (at != table.end()) return *at;
    if (table.size() >= kMaxSlots)
        throw RunFailure{messages::kTooManyEntries,
                         std::string(table_name) + " " + std::string(state) + " " + std::string(date)};
    Slot& s = table.emplace_back();
    s.state = state;
    s.date = date;
    return s;
}

BlockEHandover* BlockETables::listener() {
    BlockEHandover& h = block_e_handover();
    return &h == this ? nullptr : &h;
}

void BlockETables::add_e115_entry(std::string_view date, std::string_view code) {
    for (const E115Entry& e : e115_)
        if (e.date == date && e.code == code) return;
    if (e115_.size() >= kMaxSlots)
        throw RunFailure{messages::kTooManyEntries, "E115 " + std::string(date) + " " + std::string(code)};
    e115_.push_back({std::string(date), std::string(code)});
}

void BlockETables::add_e200_state_totals(char indicator, std::string_view date, std::string_view state,
                                         const Decimal& amount, std::string_view cfop, bool is_return) {
    StSlot& s = slot(st_, "E200", state, date);
    if (indicator == '0' && is_return) s.returns += amount;
    else if (indicator == '0' && (cfop == "1603" || cfop == "2603")) s.reimbursements += amount;
    else if (indicator == '0') s.other_credits += amount;
    else if (indicator == '1') s.retained += amount;
}

void BlockETables::add_e300_state_amounts(char indicator, std::string_view first_state,
                                          std::string_view second_state, std::string_view date, const Decimal& fund,
                                          const Decimal& destination, const Decimal& origin) {
    if (!origin.is_zero()) {
        DifalSlot& s = slot(difal_, "E300", first_state, date);
        if (indicator == '0') s.difal_credits += origin;
        else if (indicator == '1') s.difal_debits += origin;
    }
    DifalSlot& s = slot(difal_, "E300", second_state, date);
    if (indicator == '0') {
        s.fund_credits += fund;
        s.difal_credits += destination;
    } else if (indicator == '1') {
        s.fund_debits += fund;
        s.difal_debits += destination;
    }
}

void BlockETables::add_e510_ipi_totals(std::string_view cfop, std::string_view situation, std::string_view date,
                                       const Decimal& value, const Decimal& base, const Decimal& amount) {
    auto pair = std::find_if(ipi_.begin(), ipi_.end(),
                             [&](const IpiPair& p) { return p.cfop == cfop && p.situation == situation; });
    if (pair == ipi_.end()) {
        if (ipi_.size() >= kMaxSlots)
            throw RunFailure{messages::kTooManyEntries, "E510 " + std::string(cfop) + " " + std::string(situation)};
        pair = ipi_.insert(ipi_.end(), IpiPair{std::string(cfop), std::string(situation), {}});
    }
    auto entry = std::find_if(pair->dates.begin(), pair->dates.end(), [&](const IpiDate& d) { return d.date == date; });
    if (entry == pair->dates.end()) {
        if (pair->dates.size() >= kMaxSlots)
            throw RunFailure{messages::kTooManyEntries,
                             "E510 " + std::string(cfop) + " " + std::string(situation) + " " + std::string(date)};
        entry = pair->dates.insert(pair->dates.end(), IpiDate{std::string(date), {}, {}, {}});
    }
    entry->value += value;
    entry->base += base;
    entry->amount += amount;
}

void BlockETables::add_icms_totals(std::string_view cfop, std::string_view date, const Decimal& icms) {
    const char kind = cfop.empty() ? ' ' : cfop.front();
    const bool credit = kind >= '1' && kind <= '3', debit = kind >= '5' && kind <= '7';
    if ((!credit && !debit) || icms.is_zero()) return;
    auto entry = std::find_if(icms_.begin(), icms_.end(), [&](const IcmsDate& d) { return d.date == date; });
    if (entry == icms_.end()) {
        if (icms_.size() >= kMaxSlots) throw RunFailure{messages::kTooManyEntries, "E110 " + std::string(date)};
        entry = icms_.insert(icms_.end(), IcmsDate{std::string(date), {}, {}});
    }
    (credit ? entry->credits : entry->debits) += icms;
}

void BlockETables::benefit_code(std::string_view code, std::string_view date) {
    if (code.find_first_not_of(' ') != std::string_view::npos) add_e115_entry(date, code);
    if (BlockEHandover* l = listener()) l->benefit_code(code, date);
}

void BlockETables::st_amount(const Decimal& amount, std::string_view state, std::string_view cfop, bool is_return,
                             char indicator, std::string_view date) {
    add_e200_state_totals(indicator, date, state, amount, cfop, is_return);
    if (BlockEHandover* l = listener()) l->st_amount(amount, state, cfop, is_return, indicator, date);
}

void BlockETables::difal_shares(const Decimal& fund, const Decimal& destination, const Decimal& origin,
                                std::string_view sender_state, std::string_view destination_state, char indicator,
                                std::string_view date) {
    add_e300_state_amounts(indicator, sender_state, destination_state, date, fund, destination, origin);
    if (BlockEHandover* l = listener())
        l->difal_shares(fund, destination, origin, sender_state, destination_state, indicator, date);
}

void BlockETables::ipi_amounts(std::string_view cfop, std::string_view ipi_situation, const Decimal& value,
                               const Decimal& base, const Decimal& amount, std::string_view date) {
    add_e510_ipi_totals(cfop, ipi_situation, date, value, base, amount);
    if (BlockEHandover* l = listener()) l->ipi_amounts(cfop, ipi_situation, value, base, amount, date);
}

}  // namespace erp::txb::efd
