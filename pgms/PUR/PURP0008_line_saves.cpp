// PURP0008 purchase-order screen: the line and delivery saves, each in one
// transaction, and the grids brought in line with what was saved.
#include "pgms/PUR/PURP0008_screen.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "messages/0400.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PUR/purchase_order_writers.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::pur {
namespace purp0008_local {

bool PURP0008::delivery_in_grid() const {
    const long long n = b_.line.installment.is_numeric() ? b_.line.installment.value().to_int64() : 0;
    return in_rows(n);
}

void PURP0008::application_blank() {
    set_result(messages::kApplicationBlank,
               "LINHA " + std::string(L().line.view()) + ": Aplicação não pode ser espaço");
    refusal_about(L().application.view());  // a refused save comes back on the application
}

void PURP0008::save_line() {
    for (auto& f : b_.flags_2) f.clear();
    const char mode = b_.lines_mode.view()[0];
    // A new line is written with its first delivery: F5 on it says what it
    // still lacks, or where it is saved.
    if (mode == 'I' && holds('A') && line_in_grid()) {
        if (L().application.trimmed().empty())
            application_blank();
        else if (line_codes_registered())
            say("LINHA " + std::string(L().line.view()) + ": gravada com a sua primeira entrega (F6)");
        return;
    }
    if (mode != 'A' && mode != 'E') return;
    if (!holds('A') || !line_in_grid() || !line_row().used()) {
        set_result(messages::kRecordNotFound);
        return;
    }
    // A changed line keeps an application: the order forms print it.
    if (mode == 'A' && L().application.trimmed().empty()) return application_blank();
    // ... and writes only codes its registers hold.
    if (mode == 'A' && !line_codes_registered()) return;
    set_result(0);
    int code = 0;
    const bool committed = frame::save_or_restore(context(), std::tie(b_), [&] {
        if (mode == 'A') {
            code = update_line();
        } else {
            if (!b_.line_count.value().is_zero()) b_.line_count.set(b_.line_count.value() - Decimal(1));
            b_.lines_count = b_.line_count;
            code = remove_line();
        }
        return code;
    });
    if (!committed) {
        set_result(code ? code : messages::kRecordNotFound);
        return;
    }
    refresh_line();
}

int PURP0008::update_line() {
    Purp0008Line& l = L();
    Text<1> c226(std::string(1, param(226))), c225(std::string(1, param(225)));
    Text<5> currency_param = default_currency();
    return call_order_writer(
        OrderLineUpdate{.param_226 = c226, .param_225 = c225, .order_type = b_.order_type,
                        .order_number = b_.order_number, .issue_date = b_.issue_date, .buyer = b_.buyer,
                        .supplier_type = b_.supplier_type, .supplier = b_.supplier, .payment_term = b_.payment_term,
                        .line = l.line, .item = l.item, .supplier_item = l.supplier_item, .commodity = l.commodity,
                        .requester = l.requester, .requester_loaded = l.requester_ant, .application = l.application,
                        .application_loaded = l.application_ant, .factor = l.factor, .factor_loaded = l.factor_ant,
                        .purchase_unit = l.purchase_unit, .reference = l.reference, .base_date = l.base_date,
                        .unit_value = l.unit_value, .unit_value_loaded = l.unit_value_ant, .currency = l.currency,
                        .currency_loaded = l.currency_ant, .default_currency = currency_param,
                        .value_1 = l.value_1, .value_2 = l.value_2, .ipi = l.ipi},
        routine_tail());
}

int PURP0008::remove_line() {
    Purp0008Line& l = L();
    Text<1> two("2");
    Text<5> currency_param = default_currency();
    return call_order_writer(
        OrderLineRemoval{.code = two, .order_type = b_.order_type, .order_number = b_.order_number, .line = l.line,
                         .line_count = b_.line_count, .issue_date = b_.issue_date, .buyer = b_.buyer,
                         .supplier_type = b_.supplier_type, .supplier = b_.supplier,
                         .requester_loaded = l.requester_ant, .commodity = l.commodity,
                         .application_loaded = l.application_ant, .ordered_total = line_row().total,
                         .base_date_loaded = l.base_date_ant, .unit_value_loaded = l.unit_value_ant,
                         .factor_loaded = l.factor_ant, .currency_loaded = l.currency_ant,
                         .default_currency = currency_param, .lines_mode = b_.lines_mode},
        routine_tail());
}

int PURP0008::insert_line() {
    Purp0008Line& l = L();
    Text<1> c221(std::string(1, param(221))), c226(std::string(1, param(226))),
        c225(std::string(1, param(225)));
    return call_order_writer(
        OrderLineInsert{.param_221 = c221, .param_226 = c226, .param_225 = c225, .order_type = b_.order_type,
                        .order_number = b_.order_number, .issue_date = b_.issue_date,
                        .supplier_type = b_.supplier_type, .supplier = b_.supplier, .payment_term = b_.payment_term,
                        .line = l.line, .item = l.item, .supplier_item = l.supplier_item,
                        .drawing_revision = l.drawing_revision, .stock_unit = l.stock_unit, .account = l.account,
                        .requisition = l.requisition, .requisition_revision = l.requisition_revision,
                        .requisition_issued = l.requisition_issued, .requisition_effective = l.requisition_effective,
                        .application = l.application, .destination = l.destination, .requester = l.requester,
                        .purchase_unit = l.purchase_unit, .factor = l.factor, .currency = l.currency,
                        .unit_value = l.unit_value, .value_1 = l.value_1, .value_2 = l.value_2, .ipi = l.ipi,
                        .base_date = l.base_date, .reference = l.reference, .line_count = b_.line_count,
                        .buyer = b_.buyer, .commodity = l.commodity, .requisition_value = l.requisition_value,
                        .user = session_->user_id},
        routine_tail());
}

void PURP0008::refresh_line() {
    Purp0008Line& l = L();
    Purp0008LineRow& r = line_row();
    if (b_.deleting_line()) {
        const Num<2> row = r.row;
        r = Purp0008LineRow{};
        r.row = row;
        // The line's own fields, from its option to its ordered total;
        // the lists and the delivery fields stay.
        const Purp0008Line empty;
        constexpr std::size_t from = offsetof(Purp0008Line, option);
        constexpr std::size_t to = offsetof(Purp0008Line, ref_count);
        std::memcpy(reinterpret_cast<char*>(&l) + from, reinterpret_cast<const char*>(&empty) + from, to - from);
    } else {
        r.option = l.option;
        r.requisition = l.requisition;
        r.requisition_effective = l.requisition_effective;
        r.requisition_issued = l.requisition_issued;
        r.item = l.item;
        r.drawing_revision = l.drawing_revision;
        r.commodity = l.commodity;
        r.description = l.description;
        r.attribute_1 = l.attribute_1;
        r.attribute_3 = l.attribute_3;
        r.stock_unit = l.stock_unit;
        r.requester = l.requester;
        r.destination = l.destination;
        r.destination_name = l.destination_name;
        r.application = l.application;
        r.application_ind = l.application_ind;
        r.reference = l.reference;
        r.purchase_unit = l.purchase_unit;
        r.factor = l.factor;
        r.base_date = l.base_date;
        r.unit_value = l.unit_value;
        r.value_1 = l.value_1;
        r.value_2 = l.value_2;
        r.currency = l.currency;
        r.ipi = l.ipi;
        r.deliveries = l.deliveries;
        r.in_use.set("X");
        // The line is stored now (a new one with its first delivery): F5
        // in the lines window changes it from here on.
        b_.lines_mode.set("A");
        l.requester_ant = l.requester;
        l.application_ant = l.application;
        l.factor_ant = l.factor;
        l.base_date_ant = l.base_date;
        l.unit_value_ant = l.unit_value;
        l.currency_ant = l.currency;
    }
    b_.lines_last.clear();
    for (int n = 99; n >= 1; --n)
        if (b_.lines_table[n - 1].used()) {
            b_.lines_last.set(Decimal(n));
            break;
        }
}

void PURP0008::save_delivery() {
    for (auto& f : b_.flags_3) f.clear();
    const char mode = b_.inst_mode.view()[0];
    if (mode != 'I' && mode != 'A' && mode != 'E') return;
    bool may = holds('A') && line_in_grid() && delivery_in_grid();
    if (may && mode == 'I') {
        const bool new_line = number(L().deliveries) == 0;
        may = !delivery_row().used() && (!new_line || line_ready_.starts_with(line_key())) &&
              instalment_checked_ == delivery_key() + L().req_index.str() + L().req_number.str() &&
              quantity_checked_ == delivery_key() + L().ordered.str();
    } else if (may && mode == 'A') {
        may = delivery_row().used() && line_row().used();
    } else if (may) {
        may = delivery_row().used() && removal_checked_ == delivery_key();
    }
    if (!may) {
        set_result(messages::kRecordNotFound);
        return;
    }
    // A new line is drawn on the requisition its step read: a number typed
    // over it without leaving the field was never read.
    if (mode == 'I' && number(L().deliveries) == 0 && line_ready_ != line_key() + L().requisition.str()) {
        set_result(messages::kRecordNotFound,
                   "Requisição " + L().requisition.str() + ": não conferida; deixe o campo para lê-la");
        refusal_about(L().requisition.view());
        return;
    }
    // A new line is written with its first delivery: its unit value is
    // checked again, whatever its field event left.
    if (mode == 'I' && number(L().deliveries) == 0 && L().unit_value.value().is_zero()) {
        set_result(messages::kOrderUnitValueZero);
        return;
    }
    // ... and so are its application and its destination (from the
    // requisition or the item's data), without which no order form prints
    // the line.
    if (mode == 'I' && number(L().deliveries) == 0) {
        if (L().application.trimmed().empty()) return application_blank();
        // The window has no destination field: the refusal names the item
        // and where its destination is registered.
        if (L().destination.trimmed().empty()) {
            set_result(messages::kMaterialDestinationNotFound,
                       "ITEM " + latin1_to_utf8(L().item.trimmed()) + ": sem Destino; cadastre-o nos Dados do Item");
            return;
        }
        if (!line_codes_registered()) return;
    }
    set_result(0);
    int code = 0;
    const bool committed = frame::save_or_restore(context(), std::tie(b_), [&] {
        switch (mode) {
            case 'I': code = add_delivery(); break;
            case 'A': code = change_delivery(); break;
            default: code = remove_delivery(); break;
        }
        return code;
    });
    if (!committed) {
        set_result(code ? code : messages::kRecordNotFound);
        return;
    }
    if (mode == 'I') line_ready_.clear();
    instalment_checked_.clear();
    quantity_checked_.clear();
    removal_checked_.clear();
    refresh_delivery(mode);
}

void PURP0008::add_totals(const Decimal& change) {
    Purp0008LineRow& r = line_row();
    r.total.set(r.total.value() + change);
    r.total_2.set(r.total_2.value() + change);
    L().total = r.total;
}

int PURP0008::add_delivery() {
    Purp0008Line& l = L();
    if (l.deliveries.value().is_zero()) {
        b_.line_count.set(b_.line_count.value() + Decimal(1));
        b_.lines_count = b_.line_count;
        const int rc = insert_line();
        if (rc != 0) return rc;
        refresh_line();
    }
    l.deliveries.set(l.deliveries.value() + Decimal(1));
    b_.deliveries_count.set(b_.deliveries_count.value() + Decimal(1));
    line_row().deliveries = l.deliveries;
    add_totals(l.ordered.value());
    Num<10> zero;
    Text<5> currency_param = default_currency();
    return call_order_writer(
        OrderDeliveryInsert{.order_type = b_.order_type, .order_number = b_.order_number, .line = l.line,
                            .installment = l.installment, .expected_date = l.expected_date,
                            .contract_date = l.contract_date, .ordered = l.ordered, .requisition = l.requisition,
                            .requisition_installment = l.req_number, .need_date = l.need_date,
                            .requisition_issued = l.requisition_issued,
                            .requisition_effective = l.requisition_effective, .requested = l.req_requested,
                            .on_orders = l.req_ordered, .project = l.project, .unused_16 = zero, .item = l.item,
                            .deliveries = l.deliveries, .requisition_installments = l.req_installments,
                            .data = {.commodity = l.commodity, .application = l.application,
                                     .requester = l.requester, .unit_value = l.unit_value, .factor = l.factor,
                                     .currency = l.currency, .default_currency = currency_param, .buyer = b_.buyer,
                                     .issue_date = b_.issue_date, .base_date = l.base_date,
                                     .supplier_type = b_.supplier_type, .supplier = b_.supplier,
                                     .mode = b_.inst_mode}},
        routine_tail());
}

int PURP0008::change_delivery() {
    Purp0008Line& l = L();
    add_totals(l.ordered.value() - l.ordered_ant.value());
    Text<5> currency_param = default_currency();
    return call_order_writer(
        OrderDeliveryUpdate{.order_type = b_.order_type, .order_number = b_.order_number, .line = l.line,
                            .installment = l.installment, .need_date = l.need_date, .date_4 = l.date_4,
                            .expected_date = l.expected_date, .contract_date = l.contract_date,
                            .contract_date_loaded = l.contract_date_ant, .ordered = l.ordered,
                            .ordered_loaded = l.ordered_ant, .accepted = l.accepted, .issue_date = b_.issue_date,
                            .buyer = b_.buyer, .supplier_type = b_.supplier_type, .supplier = b_.supplier,
                            .requester = l.requester, .commodity = l.commodity, .application = l.application,
                            .unit_value = l.unit_value, .factor = l.factor, .currency = l.currency,
                            .default_currency = currency_param, .user = session_->user_id},
        routine_tail());
}

int PURP0008::remove_delivery() {
    Purp0008Line& l = L();
    l.deliveries.set(l.deliveries.value() - Decimal(1));
    b_.deliveries_count.set(b_.deliveries_count.value() - Decimal(1));
    line_row().deliveries = l.deliveries;
    add_totals(-l.ordered_ant.value());
    Text<1> three("3");
    Text<5> currency_param = default_currency();
    return call_order_writer(
        OrderDeliveryRemoval{.code = three, .order_type = b_.order_type, .order_number = b_.order_number,
                             .line = l.line, .installment = l.installment, .deliveries = l.deliveries,
                             .issue_date = b_.issue_date, .buyer = b_.buyer, .supplier_type = b_.supplier_type,
                             .supplier = b_.supplier, .requester = l.requester, .commodity = l.commodity,
                             .application = l.application, .ordered_loaded = l.ordered_ant,
                             .contract_date_loaded = l.contract_date_ant, .unit_value = l.unit_value,
                             .factor = l.factor, .currency = l.currency, .default_currency = currency_param},
        routine_tail());
}

void PURP0008::refresh_delivery(char mode) {
    Purp0008Line& l = L();
    Purp0008DeliveryRow& r = delivery_row();
    if (mode == 'E') {
        const Num<2> row = r.row;
        r = Purp0008DeliveryRow{};
        r.row = row;
        if (has_requisition()) reread_deliveries();
        select_delivery();
    } else if (mode == 'A') {
        r.need_date = l.need_date;
        r.contract_date = l.contract_date;
        r.expected_date = l.expected_date;
        r.date_4 = l.date_4;
        r.ordered = l.ordered;
        r.project = l.project;
        r.req_installment = l.req_installment;
        r.in_use.set("X");
        if (has_requisition()) reread_deliveries();
        select_delivery();
    } else {
        r.need_date = l.need_date;
        r.contract_date = l.contract_date;
        r.expected_date = l.expected_date;
        r.ordered = l.ordered;
        r.project = l.project;
        r.req_installment = l.req_number;
        r.in_use.set("X");
        if (has_requisition() && in_rows(number(l.req_index))) taken_from_instalment();
        select_delivery();
    }
    b_.deliveries_last.clear();
    for (int n = 99; n >= 1; --n)
        if (b_.deliveries_table[n - 1].used()) {
            b_.deliveries_last.set(Decimal(n));
            break;
        }
}

void PURP0008::reread_deliveries() {
    const Text<18> event = b_.event;
    b_.event.set("WIN3-PURP0008");
    read_order();
    b_.event = event;
}

void PURP0008::taken_from_instalment() {
    Purp0008Line& l = L();
    Purp0008InstalmentRow& i = instalment_row();
    if (l.req_requested.value() > l.req_ordered.value()) {
        i.ordered = l.req_ordered;
        i.open.set(l.req_requested.value() - l.req_ordered.value());
        return;
    }
    const long long count = number(b_.req_inst_count);
    for (long long n = number(l.req_index); n < count && n <= 99; ++n)
        b_.req_inst_table[n - 1] = b_.req_inst_table[n];
    if (in_rows(count)) b_.req_inst_table[count - 1] = Purp0008InstalmentRow{};
    if (count > 0) b_.req_inst_count.set(Decimal(count - 1));
    l.req_index.set(Decimal(1));
}

}  // namespace purp0008_local
}  // namespace erp::pur
