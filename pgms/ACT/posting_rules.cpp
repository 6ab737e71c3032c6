// The posting rules of ACTI0001: which rule a movement follows, which
// accounts its entries take and the entries themselves (DA018N01), each
// with the description of its account as history (CHK00146, CHK00195).
#include <array>
#include <string>

#include "pgms/ACT/ACTI0001.hpp"
#include "pgms/common/item_billing_call.hpp"
#include "pgms/common/posting_calls.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00146.hpp"
#include "routines/CHK/CHK00195.hpp"
#include "runtime/call/program.hpp"

namespace erp::act {
namespace {

using S = Source;

// The rules as the accounting department gave them. 1a to 1f are the
// stock transactions of part 1, chosen by their document code.
constexpr std::array<PostingRule, 13> kRules{{
    {"1a", Lookup::none, FirstSide::debit, true, S::stock, S::stock, S::rule_account, S::document},
    {"1b", Lookup::none, FirstSide::credit, true, S::stock, S::stock, S::rule_account, S::document},
    {"1c", Lookup::none, FirstSide::debit, false, S::stock, S::stock, S::blank, S::blank},
    {"1d", Lookup::none, FirstSide::credit, false, S::stock, S::stock, S::blank, S::blank},
    {"1e", Lookup::none, FirstSide::credit, true, S::stock, S::stock, S::expense, S::document},
    {"1f", Lookup::none, FirstSide::by_sign, true, S::stock, S::stock, S::expense, S::document},
    {"2", Lookup::none, FirstSide::by_sign, true, S::stock, S::stock, S::process, S::document},
    {"3", Lookup::order, FirstSide::by_sign, true, S::stock, S::stock, S::order_third, S::document},
    {"4", Lookup::item_fiscal, FirstSide::by_sign, true, S::stock, S::stock, S::process_copy, S::document},
    {"5", Lookup::order, FirstSide::credit, true, S::receiving, S::document, S::order_third, S::order_third},
    {"6r", Lookup::item_fiscal_sales, FirstSide::debit, true, S::stock, S::stock, S::lookup_first, S::document},
    {"6", Lookup::none, FirstSide::debit, true, S::stock, S::stock, S::receiving, S::document},
    {"7", Lookup::none, FirstSide::debit, true, S::expense, S::expense, S::process, S::document},
}};

bool same_code(const Text<5>& code, const Text<5>& setting) { return code.view() == setting.view(); }

// The routine tail of the run: company, unit, database type, handles.
pgms::SessionTail tail(const PostingContext& ctx) {
    return {ctx.tail[0], ctx.tail[1], ctx.tail[2], ctx.tail[3], ctx.tail[4]};
}

// The accounts of one movement that the rules take from readers.
struct Accounts {
    Text<11> order_third;
    Text<11> process_copy;
    const Text<11>* lookup_first = nullptr;
};

const Text<11>& account_of(Source s, const MovementRow& row, const PostingContext& ctx, const Accounts& acc) {
    static const Text<11> blank;
    switch (s) {
        case S::blank: return blank;
        case S::stock: return row.stock_account;
        case S::expense: return row.expense_account;
        case S::receiving: return row.receiving_account;
        case S::process: return row.process_account;
        case S::process_copy: return acc.process_copy;
        case S::rule_account: return ctx.params->rule_account;
        case S::document: return row.document_account;
        case S::order_third: return acc.order_third;
        case S::lookup_first: return acc.lookup_first ? *acc.lookup_first : blank;
    }
    return blank;
}

// CHK00107 for the order of column 4: true with its third account.
bool read_order(const MovementRow& row, const PostingContext& ctx, Text<11>& third) {
    Text<1> function("1");
    Num<10> order;
    order.set(row.number.view().find_first_not_of("0123456789") == std::string_view::npos
                  ? text_integer(row.number.view())
                  : Decimal(0));
    Num<5> result;
    pgms::ProductionOrderAnswers answers;
    pgms::call_production_order(answers.call(function, order, result, tail(ctx)));
    if (!succeeded(result)) return false;
    third = answers.accounts[2];
    return true;
}

// CHK00204 "1" for the item and fiscal code, into `first` and the shared
// work accounts.
bool read_item_fiscal(MovementRow& row, const PostingContext& ctx, LookupFields& w, Text<11>& first) {
    Text<1> function("1");
    Num<5> result;
    pgms::call_item_fiscal_accounts({.function = function,
                                     .item = row.item,
                                     .fiscal_code = row.fiscal_code,
                                     .changed_on = w.date,
                                     .accounts = {first, w.accounts[1], w.accounts[2], w.accounts[3],
                                                  w.accounts[4], w.accounts[5], w.accounts[6], w.accounts[7],
                                                  w.accounts[8], w.accounts[9]},
                                     .result = result,
                                     .tail = tail(ctx)});
    return succeeded(result);
}

// CHK00073 "2" for the item: its sales accounts, the first into `first`.
bool read_item_sales(MovementRow& row, const PostingContext& ctx, LookupFields& w, Text<11>& first) {
    Text<1> function("2");
    Num<5> result;
    pgms::ItemBillingAnswers answers;
    pgms::ItemBillingCall c = answers.call(function, row.item, result, tail(ctx));
    c.changed_on = w.date;
    c.accounts[0] = first;
    for (std::size_t k = 1; k < c.accounts.size(); ++k) c.accounts[k] = w.accounts[k];
    pgms::call_item_billing(c);
    return succeeded(result);
}

// DESCRIBE-ACCOUNT and WRITE-POSTING-ENTRY for one entry.
int write_entry(PostingEntry& e, const PostingContext& ctx) {
    Text<1> function("1");
    Text<40> description, second;
    Text<11> f11;
    Text<1> f1;
    Text<8> f8;
    Num<5> result;
    call(routines::CHK00146, function, e.account, description, second, f11, f1, f8, result, ctx.tail[0],
         ctx.tail[1], ctx.tail[2], ctx.tail[3], ctx.tail[4]);
    if (!succeeded(result)) description.clear();
    e.history.set(description.view());
    Text<2> origin("TR");
    Text<3> blank3;
    call(routines::CHK00195, origin, e.document, e.document, blank3, e.document_number, e.history, result,
         ctx.tail[0], ctx.tail[1], ctx.tail[2], ctx.tail[3], ctx.tail[4]);
    return pgms::call_posting_entry_write({.document = e.document,
                                           .document_number = e.document_number,
                                           .entry_code_a = e.entry_code_a,
                                           .account = e.account,
                                           .counterpart = e.counterpart,
                                           .side = e.side,
                                           .origin = e.origin,
                                           .kind = e.kind,
                                           .application = e.application,
                                           .entry_code_b = e.entry_code_b,
                                           .amount = e.amount,
                                           .run_date = e.run_date,
                                           .movement_date = e.movement_date,
                                           .item = e.item,
                                           .currency = e.currency,
                                           .history = e.history,
                                           .history_sequence = e.history_sequence,
                                           .company_letter = e.company_letter,
                                           .company_number = e.company_number,
                                           .status = e.status,
                                           .batch = e.batch,
                                           .instalment = e.instalment,
                                           .tail = tail(ctx)});
}

}  // namespace

const PostingRule* posting_rule(std::string_view name) {
    for (const PostingRule& r : kRules)
        if (r.name == name) return &r;
    return nullptr;
}

const PostingRule* choose_posting_rule(const MovementRow& row, const SettingsCodes& codes) {
    switch (row.part.b[0]) {
        case '2': return posting_rule("2");
        case '3': return posting_rule("3");
        case '4': return posting_rule("4");
        case '5': return posting_rule("5");
        case '6': return posting_rule(row.return_of_goods() ? "6r" : "6");
        case '7': return posting_rule("7");
        default: break;
    }
    const Text<5>& d = row.document;
    const StockSettings& stock = codes.stock;
    if (same_code(d, stock.document_24) || same_code(d, stock.entry_document)) return posting_rule("1a");
    if (same_code(d, stock.document_29) || same_code(d, stock.exit_document)) return posting_rule("1b");
    if (same_code(d, codes.purchasing.entry_document)) return posting_rule("1c");
    if (same_code(d, codes.purchasing.exit_document)) return posting_rule("1d");
    if (same_code(d, stock.document_79)) return posting_rule("1e");
    if (row.generic_document()) return posting_rule("1f");
    return nullptr;
}

Decimal entry_amount(const MovementRow& row) {
    Decimal sum;
    for (const auto& v : row.values) sum = sum + v.amount.value();
    return sum.abs();
}

int write_movement_entries(const MovementRow& movement, const PostingContext& ctx, LookupFields& work) {
    // The readers take their arguments by reference: a copy of the row.
    MovementRow row = movement;
    const Decimal amount = entry_amount(row);
    if (amount.is_zero()) return 0;
    const PostingRule* rule = choose_posting_rule(row, *ctx.codes);
    if (!rule) return 0;

    bool debit_first = rule->first == FirstSide::debit;
    if (rule->first == FirstSide::by_sign) {
        if (row.plus_sign()) debit_first = true;
        else if (row.minus_sign()) debit_first = false;
        else return 0;
    }

    Accounts acc;
    switch (rule->lookup) {
        case Lookup::none: break;
        case Lookup::order:
            if (!read_order(row, ctx, acc.order_third)) return 0;
            break;
        case Lookup::item_fiscal:
            acc.process_copy = row.process_copy;
            read_item_fiscal(row, ctx, work, acc.process_copy);
            break;
        case Lookup::item_fiscal_sales:
            if (!read_item_fiscal(row, ctx, work, work.own_first) && !read_item_sales(row, ctx, work, work.own_first))
                return 0;
            acc.lookup_first = &work.own_first;
            break;
    }

    const bool s = row.follows_rule_accounts();
    const Text<11>& account = account_of(s ? rule->account_s : rule->account_other, row, ctx, acc);
    const Text<11>& counterpart = account_of(s ? rule->counterpart_s : rule->counterpart_other, row, ctx, acc);

    PostingEntry e;
    e.document.set(row.document.view());
    e.document_number = row.document_number;
    e.entry_code_a = ctx.params->entry_code_a;
    e.application = row.application;
    e.entry_code_b = ctx.params->entry_code_b;
    e.amount.set(amount);
    e.run_date.set(text_integer(ctx.run_date.substr(0, 8).find_first_not_of("0123456789") == std::string_view::npos
                                    ? ctx.run_date.substr(0, 8)
                                    : std::string_view{}));
    e.movement_date.set(text_integer(row.date.view().find_first_not_of("0123456789") == std::string_view::npos
                                         ? row.date.view()
                                         : std::string_view{}));
    e.item = row.item;
    e.company_letter = ctx.company->letter;
    e.company_number = ctx.company->number;

    e.side.set(debit_first ? "D" : "C");
    e.account = account;
    e.counterpart = rule->pair ? counterpart : Text<11>{};
    if (const int rc = write_entry(e, ctx); rc != 0) return rc;
    if (!rule->pair) return 0;
    e.side.set(debit_first ? "C" : "D");
    e.account = counterpart;
    e.counterpart = account;
    return write_entry(e, ctx);
}

}  // namespace erp::act
