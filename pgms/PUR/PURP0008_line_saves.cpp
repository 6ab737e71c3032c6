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
#include "routines/DEL/DA056R01.hpp"
#include "routines/DEL/DA057R01.hpp"
#include "routines/INS/DA056N01.hpp"
#include "routines/INS/DA057N01.hpp"
#include "routines/UPD/DA056C01.hpp"
#include "routines/UPD/DA057C01.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::pur {
namespace purp0008_local {
namespace {

inline constexpr std::string_view kLineInsert = routines::DA056N01;
inline constexpr std::string_view kLineUpdate = routines::DA056C01;
inline constexpr std::string_view kLineRemoval = routines::DA056R01;
inline constexpr std::string_view kDeliveryInsert = routines::DA057N01;
inline constexpr std::string_view kDeliveryUpdate = routines::DA057C01;
inline constexpr std::string_view kDeliveryRemoval = routines::DA057R01;

}  // namespace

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
    return erp::call(kLineUpdate, c226, c225, b_.order_type, b_.order_number, b_.issue_date, b_.buyer,
                     b_.supplier_type, b_.supplier, b_.payment_term, l.line, l.item, l.supplier_item,
                     l.commodity, l.requester, l.requester_ant, l.application, l.application_ant, l.factor,
                     l.factor_ant, l.purchase_unit, l.reference, l.base_date, l.unit_value, l.unit_value_ant,
                     l.currency, l.currency_ant, currency_param, l.value_1, l.value_2, l.ipi, session_->company,
                     session_->unit, session_->database_type, env_, conn_);
}

int PURP0008::remove_line() {
    Purp0008Line& l = L();
    Text<1> two("2");
    Text<5> currency_param = default_currency();
    return erp::call(kLineRemoval, two, b_.order_type, b_.order_number, l.line, b_.line_count, b_.issue_date,
                     b_.buyer, b_.supplier_type, b_.supplier, l.requester_ant, l.commodity, l.application_ant,
                     line_row().total, l.base_date_ant, l.unit_value_ant, l.factor_ant, l.currency_ant,
                     currency_param, b_.lines_mode, session_->company, session_->unit, session_->database_type,
                     env_, conn_);
}

int PURP0008::insert_line() {
    Purp0008Line& l = L();
    Text<1> c221(std::string(1, param(221))), c226(std::string(1, param(226))),
        c225(std::string(1, param(225)));
    return erp::call(kLineInsert, c221, c226, c225, b_.order_type, b_.order_number, b_.issue_date,
                     b_.supplier_type, b_.supplier, b_.payment_term, l.line, l.item, l.supplier_item,
                     l.drawing_revision, l.stock_unit, l.account, l.requisition, l.requisition_revision,
                     l.requisition_issued, l.requisition_effective, l.application, l.destination, l.requester,
                     l.purchase_unit, l.factor, l.currency, l.unit_value, l.value_1, l.value_2, l.ipi,
                     l.base_date, l.reference, b_.line_count, b_.buyer, l.commodity, l.requisition_value,
                     session_->user_id, session_->company, session_->unit, session_->database_type, env_,
                     conn_);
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
    return erp::call(kDeliveryInsert, b_.order_type, b_.order_number, l.line, l.installment, l.expected_date,
                     l.contract_date, l.ordered, l.requisition, l.req_number, l.need_date,
                     l.requisition_issued, l.requisition_effective, l.req_requested, l.req_ordered, l.project,
                     zero, l.item, l.deliveries, l.req_installments, l.commodity, l.application, l.requester,
                     l.unit_value, l.factor, l.currency, currency_param, b_.buyer, b_.issue_date, l.base_date,
                     b_.supplier_type, b_.supplier, b_.inst_mode, session_->company, session_->unit,
                     session_->database_type, env_, conn_);
}

int PURP0008::change_delivery() {
    Purp0008Line& l = L();
    add_totals(l.ordered.value() - l.ordered_ant.value());
    Text<5> currency_param = default_currency();
    return erp::call(kDeliveryUpdate, b_.order_type, b_.order_number, l.line, l.installment, l.need_date,
                     l.date_4, l.expected_date, l.contract_date, l.contract_date_ant, l.ordered, l.ordered_ant,
                     l.accepted, b_.issue_date, b_.buyer, b_.supplier_type, b_.supplier, l.requester,
                     l.commodity, l.application, l.unit_value, l.factor, l.currency, currency_param,
                     session_->user_id, session_->company, session_->unit, session_->database_type, env_,
                     conn_);
}

int PURP0008::remove_delivery() {
    Purp0008Line& l = L();
    l.deliveries.set(l.deliveries.value() - Decimal(1));
    b_.deliveries_count.set(b_.deliveries_count.value() - Decimal(1));
    line_row().deliveries = l.deliveries;
    add_totals(-l.ordered_ant.value());
    Text<1> three("3");
    Text<5> currency_param = default_currency();
    return erp::call(kDeliveryRemoval, three, b_.order_type, b_.order_number, l.line, l.installment,
                     l.deliveries, b_.issue_date, b_.buyer, b_.supplier_type, b_.supplier, l.requester,
                     l.commodity, l.application, l.ordered_ant, l.contract_date_ant, l.unit_value, l.factor,
                     l.currency, currency_param, session_->company, session_->unit, session_->database_type,
                     env_, conn_);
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
