#include "pgms/common/posting_calls.hpp"

#include <string_view>
#include <vector>

#include "pgms/common/call_arguments.hpp"
#include "routines/CHK/CHK00107.hpp"
#include "routines/CHK/CHK00204.hpp"
#include "routines/INS/DA018N01.hpp"

namespace erp::pgms {

int call_production_order(const ProductionOrderCall& c) {
    std::vector<ArgView> a = {c.function.view(), c.order.view(),    c.application.view(), c.issue_date.view(),
                              c.item.view(),     c.text_6.view(),   c.revision.view(),    c.text_8.view(),
                              c.order_type.view()};
    for (const FieldArg<Text<11>>& account : c.accounts) a.push_back(account.view());
    a.push_back(c.result.view());
    return call_with_tail(routines::CHK00107, a, c.tail);
}

int call_item_fiscal_accounts(const ItemFiscalAccountsCall& c) {
    std::vector<ArgView> a = {c.function.view(), c.item.view(), c.fiscal_code.view(), c.changed_on.view()};
    for (const FieldArg<Text<11>>& account : c.accounts) a.push_back(account.view());
    a.push_back(c.result.view());
    return call_with_tail(routines::CHK00204, a, c.tail);
}

int call_posting_entry_write(const PostingEntryWrite& c) {
    std::vector<ArgView> a = {c.document.view(),        c.document_number.view(), c.entry_code_a.view(),
                              c.account.view(),         c.counterpart.view(),     c.side.view(),
                              c.origin.view(),          c.kind.view(),            c.application.view(),
                              c.entry_code_b.view(),    c.amount.view(),          c.run_date.view(),
                              c.movement_date.view(),   c.item.view(),            c.currency.view(),
                              c.history.view(),         c.history_sequence.view(), c.company_letter.view(),
                              c.company_number.view(),  c.status.view(),          c.batch.view(),
                              c.instalment.view()};
    return call_with_tail(routines::DA018N01, a, c.tail);
}

}  // namespace erp::pgms
