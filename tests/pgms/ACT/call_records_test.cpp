// The records of the accounting run's routine calls (the production order
// reader, the accounts of an item under a fiscal code, the entry writer): a
// member takes only a field of its width and kind, and the routine receives
// the members in its order, then the session's tail.
#include <gtest/gtest.h>

#include "pgms/common/posting_calls.hpp"
#include "routines/CHK/CHK00107.hpp"
#include "routines/CHK/CHK00204.hpp"
#include "routines/INS/DA018N01.hpp"
#include "tests/support/call_record_check.hpp"

namespace erp::pgms::call_records_test {
namespace {

using erp::testing::expect_in_order;
using erp::testing::received;
using erp::testing::takes;
using erp::testing::takes_only;

TEST(CallRecords, APostingMemberTakesOnlyAFieldOfItsWidthAndKind) {
    static_assert(takes_only<decltype(ProductionOrderCall::order), Num<10>, Text<10>>);
    static_assert(takes_only<decltype(ProductionOrderCall::issue_date), Num<8>, Text<8>>);
    static_assert(takes_only<decltype(ItemFiscalAccountsCall::changed_on), Num<8>, Text<8>>);
    static_assert(takes_only<decltype(ItemFiscalAccountsCall::fiscal_code), Text<4>, Num<4>>);
    // The entry: its document and number of text, the batch of digits, the
    // amount with its decimals, the company's letter and number.
    static_assert(takes_only<decltype(PostingEntryWrite::document_number), Text<10>, Num<10>>);
    static_assert(takes_only<decltype(PostingEntryWrite::batch), Num<10>, Text<10>>);
    static_assert(takes_only<decltype(PostingEntryWrite::amount), Num<10, 2>, Num<12>, Num<9, 3>>);
    static_assert(takes_only<decltype(PostingEntryWrite::company_number), Num<5>, Text<5>>);
    static_assert(takes_only<decltype(PostingEntryWrite::entry_code_b), Text<5>, Num<5>>);
    static_assert(takes_only<decltype(PostingEntryWrite::currency), Num<2>, Text<2>>);
    static_assert(takes_only<decltype(PostingEntryWrite::origin), Text<2>, Num<2>>);
    static_assert(!takes<decltype(PostingEntryWrite::run_date), ArgView>);
}

TEST(CallRecords, ThePostingRoutinesReceiveTheMembersInTheirOrder) {
    erp::testing::TailFields t;
    const SessionTail tail = t.views();
    {
        struct {
            Text<1> function;
            Num<10> order;
            ProductionOrderAnswers answers;  // every answer, in the routine's order
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00107, [&] {
            call_production_order(f.answers.call(f.function, f.order, f.result, tail));
        });
        expect_in_order(got, f, 13, tail);
    }
    {
        struct {
            Text<1> function;
            Text<16> item;
            Text<4> fiscal_code;
            Num<8> changed_on;
            Text<11> accounts[10];
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00204, [&] {
            call_item_fiscal_accounts(
                {.function = f.function, .item = f.item, .fiscal_code = f.fiscal_code, .changed_on = f.changed_on,
                 .accounts = {f.accounts[0], f.accounts[1], f.accounts[2], f.accounts[3], f.accounts[4],
                              f.accounts[5], f.accounts[6], f.accounts[7], f.accounts[8], f.accounts[9]},
                 .result = f.result, .tail = tail});
        });
        expect_in_order(got, f, 15, tail);
    }
    {
        struct {
            Text<10> document, document_number;
            Text<5> entry_code_a;
            Text<11> account, counterpart;
            Text<1> side;
            Text<2> origin;
            Text<1> kind;
            Text<15> application;
            Text<5> entry_code_b;
            Num<10, 2> amount;
            Num<8> run_date, movement_date;
            Text<16> item;
            Num<2> currency;
            Text<55> history;
            Num<3> history_sequence;
            Text<1> company_letter;
            Num<5> company_number;
            Text<1> status;
            Num<10> batch;
            Num<2> instalment;
        } f;
        const auto got = received(routines::DA018N01, [&] {
            call_posting_entry_write(
                {.document = f.document, .document_number = f.document_number, .entry_code_a = f.entry_code_a,
                 .account = f.account, .counterpart = f.counterpart, .side = f.side, .origin = f.origin,
                 .kind = f.kind, .application = f.application, .entry_code_b = f.entry_code_b, .amount = f.amount,
                 .run_date = f.run_date, .movement_date = f.movement_date, .item = f.item, .currency = f.currency,
                 .history = f.history, .history_sequence = f.history_sequence, .company_letter = f.company_letter,
                 .company_number = f.company_number, .status = f.status, .batch = f.batch,
                 .instalment = f.instalment, .tail = tail});
        });
        expect_in_order(got, f, 22, tail);
    }
}

}  // namespace
}  // namespace erp::pgms
