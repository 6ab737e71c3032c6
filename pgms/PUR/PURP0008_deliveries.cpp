// PURP0008 purchase-order screen: the deliveries window (WIN3), a line's
// deliveries beside its requisition's open instalments.
#include "pgms/PUR/PURP0008_screen.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "messages/0200.hpp"
#include "messages/1600.hpp"
#include "messages/1700.hpp"
#include "messages/1800.hpp"
#include "routines/CHK/CHK00044.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::pur {
namespace purp0008_local {
namespace {

inline constexpr std::string_view kCalendar = routines::CHK00044;
inline constexpr std::string_view kDateOrder = routines::STDR0006;

}  // namespace

void PURP0008::delivery_window() {
    if (!ok()) return;
    Purp0008Line& l = L();
    l.delivery_title.set("Entregas da Linha " + l.line.str() + " da OC " + b_.order_type.str() +
                         b_.order_number.str());
    l.requisition_title.set("Parcelas da RC " + l.requisition.str());
    l.instalment_title.set("Dados da Parcela da RC " + l.requisition.str());
    read_order();
    if (!ok()) return;
    l.installment.set(Decimal(1));
    l.req_index.set(Decimal(1));
    select_delivery();
    if (!has_requisition()) {
        l.req_installments.clear();
    } else {
        Text<1> one("1");
        const Num<5> kept = b_.result;
        read_requisition(one);
        b_.result = kept;
    }
}

void PURP0008::select_delivery() {
    if (!ok() || !in_rows(number(L().installment))) return;
    Purp0008Line& l = L();
    const Purp0008DeliveryRow& r = delivery_row();
    l.need_date = r.need_date;
    l.contract_date = l.contract_date_ant = r.contract_date;
    l.expected_date = r.expected_date;
    l.date_4 = r.date_4;
    l.ordered = l.ordered_ant = r.ordered;
    l.received = r.received;
    l.accepted = r.accepted;
    l.project = r.project;
    l.req_installment = r.req_installment;
    l.balance.set(l.ordered.value() - l.received.value());
    if (!r.used()) {
        b_.inst_mode.set("I");
        l.req_index.set(Decimal(1));
        select_instalment();
    } else if (!has_requisition()) {
        b_.inst_mode.set("A");
        l.req_index.set(Decimal(1));
        select_instalment();
    } else {
        b_.inst_mode.set("A");
        match_instalment();
    }
}

void PURP0008::match_instalment() {
    Purp0008Line& l = L();
    l.req_index.clear();
    for (int n = 1; n <= 99 && l.req_index.value().is_zero(); ++n)
        if (b_.req_inst_table[n - 1].number.view() == l.req_installment.view()) l.req_index.set(Decimal(n));
    if (!l.req_index.value().is_zero()) {
        select_instalment();
        l.req_status.set(latin1("Parcialmente Atendida"));
        return;
    }
    l.req_number = l.req_installment;
    l.req_need_date = l.need_date;
    l.req_requested = l.ordered;
    l.req_ordered = l.ordered;
    l.req_open.clear();
    l.req_project = l.project;
    l.req_status.set(latin1("Já Atendida"));
}

void PURP0008::select_instalment() {
    if (!ok() || !in_rows(number(L().req_index))) return;
    Purp0008Line& l = L();
    const Purp0008InstalmentRow& r = instalment_row();
    l.req_number = r.number;
    l.req_need_date = r.need_date;
    l.req_requested = r.requested;
    l.req_ordered = r.ordered;
    l.req_open = r.open;
    l.req_project = r.project;
    if (!has_requisition())
        l.req_status.set("Linha da OC sem RC");
    else if (!r.used())
        l.req_status.set("Inexistente");
    else if (l.req_ordered.value().is_zero())
        l.req_status.set("Em aberto");
    else
        l.req_status.set("Parcialmente Atendida");
    build_delivery();
}

void PURP0008::build_delivery() {
    if (!ok() || !b_.inserting_instalment() || !has_requisition()) return;
    Purp0008Line& l = L();
    l.need_date = l.contract_date = l.contract_date_ant = l.expected_date = l.req_need_date;
    l.project = l.req_project;
    l.ordered = l.ordered_ant = l.req_open;
}

void PURP0008::delivery_delete_check() {
    removal_checked_.clear();
    if (!ok() || !b_.deleting_instalment()) return;
    if (number(L().deliveries) == 1) {
        set_result(messages::kOrderLineNeedsDelivery);
        return;
    }
    removal_checked_ = delivery_key();
}

void PURP0008::instalment_check() {
    instalment_checked_.clear();
    if (!ok()) return;
    if (b_.inserting_instalment() && has_requisition() &&
        (!in_rows(number(L().req_index)) || !instalment_row().used())) {
        set_result(messages::kInvalidOrderDelivery);
        return;
    }
    instalment_checked_ = delivery_key() + L().req_index.str() + L().req_number.str();
}

void PURP0008::contract_date() {
    if (!ok()) return;
    if (b_.inserting_instalment()) active_buyer_and_expediter();
    if (!ok()) return;
    call(kDateCheck, L().contract_date, b_.result);
    if (!ok()) return;
    if (has_requisition()) {
        call(kDateOrder, L().requisition_issued, L().contract_date, b_.result);
        if (!ok()) set_result(messages::kDateBeforeRequisition);
    } else {
        call(kDateOrder, b_.issue_date, L().contract_date, b_.result);
        if (!ok()) set_result(messages::kDateBeforeOrderIssue);
    }
    if (b_.inserting_instalment()) date_time_check(L().contract_date);
    calendar_check(L().contract_date);
}

void PURP0008::delivery_date(Num<8>& date) {
    if (!ok()) return;
    call(kDateCheck, date, b_.result);
    date_time_check(date);
    calendar_check(date);
}

void PURP0008::date_time_check(Num<8>& date) {
    if (!ok()) return;
    Text<1> three("3");
    Num<10> check_time;
    routine(kDateTimeCheck, three, date, check_time, b_.result);
}

void PURP0008::calendar_check(Num<8>& date) {
    if (!ok()) return;
    Text<1> c("C");
    Num<4> n4;
    Num<3> a3, b3, c3, d3;
    Num<8> n8;
    Num<1> a1, b1;
    Text<72> x72;
    routine(kCalendar, c, date, n4, a3, b3, c3, n8, d3, a1, b1, x72, b_.result);
}

void PURP0008::ordered_quantity() {
    quantity_checked_.clear();
    if (!ok()) return;
    const Purp0008Line& l = L();
    const Decimal q = l.ordered.value();
    const bool raised = q > l.ordered_ant.value();
    if (q.is_zero())
        set_result(messages::kOrderedQuantityZero);
    else if (q < l.accepted.value())
        set_result(messages::kOrderedBelowAccepted);
    else if (q < l.received.value())
        set_result(messages::kOrderedBelowReceived);
    else if (param(227) == 'S' && !l.requisition.value().is_zero() && b_.inserting_instalment() &&
             q > l.req_open.value())
        set_result(messages::kOrderedAboveRequisition);
    else if (b_.expediter_inactive() && raised)
        set_result(messages::kExpediterInactiveCannotAdd);
    else if (b_.buyer_inactive() && raised)
        set_result(messages::kBuyerInactiveCannotAdd);
    if (ok()) quantity_checked_ = delivery_key() + l.ordered.str();
}

}  // namespace purp0008_local
}  // namespace erp::pur
