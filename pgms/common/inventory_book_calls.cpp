#include "pgms/common/inventory_book_calls.hpp"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "pgms/common/call_arguments.hpp"
#include "routines/CHK/CHK00217.hpp"
#include "routines/DEL/DA068R01.hpp"
#include "routines/INS/DA067N01.hpp"
#include "routines/UPD/DA067C01.hpp"

namespace erp::pgms {
namespace {

void add_inventory_args(std::vector<ArgView>& a, std::initializer_list<ArgView> more) {
    a.insert(a.end(), more);
}

// The row's twelve amounts, in the routines' order.
void add_inventory_args(std::vector<ArgView>& a, const OwnRowAmountArgs& m) {
    add_inventory_args(a, {m.stock_quantity.view(), m.stock_value1.view(), m.stock_value2.view(),
                           m.stock_value3.view(), m.receipt_quantity.view(), m.receipt_value1.view(),
                           m.receipt_value2.view(), m.receipt_value3.view(), m.process_quantity.view(),
                           m.process_value1.view(), m.process_value2.view(), m.process_value3.view()});
}

}  // namespace

int call_inventory_book_delete(const InventoryBookDelete& c) {
    std::vector<ArgView> a = {c.mode.view(),           c.item_filter.view(),    c.item_from.view(),
                              c.item_to.view(),        c.commodity_filter.view(), c.commodity_from.view(),
                              c.commodity_to.view(),   c.origin_filter.view(),  c.origin_from.view(),
                              c.origin_to.view(),      c.status_filter.view(),  c.status_from.view(),
                              c.status_to.view(),      c.type_filter.view(),    c.type_from.view(),
                              c.type_to.view(),        c.inventory_date.view()};
    return call_with_tail(routines::DA068R01, a, c.tail);
}

int call_own_row_insert(const OwnRowWrite& c) {
    std::vector<ArgView> a = {c.item.view(), c.inventory_date.view()};
    add_inventory_args(a, c.amounts);
    return call_with_tail(routines::DA067N01, a, c.tail);
}

int call_own_row_update(const OwnRowWrite& c, FieldArg<Text<1>> columns) {
    std::vector<ArgView> a = {c.item.view(), c.inventory_date.view()};
    add_inventory_args(a, c.amounts);
    a.push_back(columns.view());
    return call_with_tail(routines::DA067C01, a, c.tail);
}

int call_own_row_check(const OwnRowCheck& c) {
    std::vector<ArgView> a = {c.function.view(), c.item.view(), c.inventory_date.view()};
    add_inventory_args(a, c.amounts);
    add_inventory_args(a, {c.currency2.view(), c.currency3.view(), c.result.view()});
    return call_with_tail(routines::CHK00217, a, c.tail);
}

}  // namespace erp::pgms
