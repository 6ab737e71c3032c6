// PURP0008 purchase-order screen: the lines window (WIN2), a line drawn
// on a requisition or an item, its unit, factor, price and currency.
#include "pgms/PUR/PURP0008_screen.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/0200.hpp"
#include "messages/0600.hpp"
#include "messages/1400.hpp"
#include "messages/1700.hpp"
#include "messages/1800.hpp"
#include "messages/2000.hpp"
#include "pgms/PUR/order_settings.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "pgms/common/application_call.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/common/purchase_history_call.hpp"
#include "pgms/common/quotation_call.hpp"
#include "routines/CBX/CBXP0005.hpp"
#include "routines/CBX/CBXP0011.hpp"
#include "routines/CBX/CBXP0018.hpp"
#include "routines/CHK/CHK00001.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00032.hpp"
#include "routines/CHK/CHK00098.hpp"
#include "routines/CHK/CHK00116.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "routines/CHK/CHK00200.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::pur {
namespace purp0008_local {
namespace {

inline constexpr std::string_view kItemRead = routines::CHK00002;
inline constexpr std::string_view kItemFlags = routines::CHK00003;
inline constexpr std::string_view kItemFit = routines::CHK00019;
inline constexpr std::string_view kItemKind = routines::CHK00018;
inline constexpr std::string_view kItemAccount = routines::CHK00189;
inline constexpr std::string_view kDestination = routines::CHK00098;
inline constexpr std::string_view kRequisitionSupplier = routines::CHK00116;
inline constexpr std::string_view kItemValue = routines::CHK00200;
inline constexpr std::string_view kRequesters = routines::CHK00032;
inline constexpr std::string_view kUnitFactor = routines::CHK00001;
inline constexpr std::string_view kUnits = routines::CBXP0005;
inline constexpr std::string_view kCurrencies = routines::CBXP0011;
inline constexpr std::string_view kReferences = routines::CBXP0018;

// The line's code fields a save checks again: the field's check, its label,
// the code and the description beside it.
#define LINE_CODE(event, label, code)                                                      \
    frame::RequiredField {                                                                 \
        event, label, offsetof(B, line) + offsetof(Purp0008Line, code), sizeof(Purp0008Line::code) \
    }
constexpr frame::RequiredField kItemCode{"CODIGO-ITEM", "Item", offsetof(B, line) + offsetof(Purp0008Line, item),
                                         sizeof(Purp0008Line::item),
                                         offsetof(B, line) + offsetof(Purp0008Line, description),
                                         sizeof(Purp0008Line::description)};
constexpr frame::RequiredField kApplicationAndRequester[] = {
    LINE_CODE("APLICACAO", "Aplicação", application),
    LINE_CODE("REQUISITANTE", "Requisitante", requester),
};
constexpr frame::RequiredField kPurchaseUnitCode{
    "UM-COMPRA", "UM compra", offsetof(B, line) + offsetof(Purp0008Line, purchase_unit),
    sizeof(Purp0008Line::purchase_unit), offsetof(B, line) + offsetof(Purp0008Line, unit_text),
    sizeof(Purp0008Line::unit_text)};
constexpr frame::RequiredField kReferenceCode = LINE_CODE("REFERENCIA", "Referência", reference);
constexpr frame::RequiredField kCurrencyCode = LINE_CODE("MOEDA-COMPRA", "Moeda", currency);
#undef LINE_CODE

}  // namespace

bool PURP0008::line_codes_registered() {
    // The item and the purchase unit are read again, not their fields'
    // whole steps: those propose the line's unit, factor, price and dates
    // over what was typed.
    const auto read_again = [this](const frame::RequiredField& f, const auto& read) {
        if (required_value(f).find_first_not_of(' ') == std::string_view::npos) return true;
        set_result(0);
        read();
        if (ok()) return true;
        refused_check(f);
        return false;
    };
    if (!read_again(kItemCode, [this] { item_read(); }) || !codes_registered(kApplicationAndRequester))
        return false;
    // The units' list filled again ("R": it keeps the register as it stood
    // when filled), then the unit looked up in it.
    const Text<1> list_op = b_.list_op;
    const bool unit_registered = read_again(kPurchaseUnitCode, [this] {
        b_.list_op.set("R");
        purchase_unit_read();
        set_result(0);
        b_.list_op.set("C");
        purchase_unit_read();
    });
    b_.list_op = list_op;
    // The item's references are read on every call (and "R" would put the
    // first of them in place of the one typed).
    return unit_registered && codes_registered(std::span(&kReferenceCode, 1), false) &&
           codes_registered(std::span(&kCurrencyCode, 1));
}

void PURP0008::line_lists() {
    purchase_unit();
    currency();
}

void PURP0008::line_window() {
    if (!ok()) return;
    title_lines();
    read_order();
    if (!ok()) return;
    L().line.set(Decimal(1));
    select_line();
}

void PURP0008::title_lines() {
    L().title.set("Linhas da Ordem de Compra " + b_.order_type.str() + b_.order_number.str());
}

void PURP0008::select_line() {
    if (!ok() || !line_in_grid()) return;
    line_ready_.clear();
    Purp0008Line& l = L();
    const Purp0008LineRow& r = line_row();
    l.requisition = r.requisition;
    l.requisition_effective = r.requisition_effective;
    l.requisition_issued = r.requisition_issued;
    l.item = r.item;
    l.drawing_revision = r.drawing_revision;
    l.commodity = r.commodity;
    l.description = r.description;
    l.attribute_1 = r.attribute_1;
    l.attribute_3 = r.attribute_3;
    l.stock_unit = r.stock_unit;
    l.requester = l.requester_ant = r.requester;
    l.destination = r.destination;
    l.destination_name = r.destination_name;
    l.application = l.application_ant = r.application;
    l.application_ind = r.application_ind;
    l.reference = r.reference;
    l.unit_value = l.unit_value_ant = r.unit_value;
    l.value_1 = r.value_1;
    l.value_2 = r.value_2;
    l.ipi = r.ipi;
    l.deliveries = r.deliveries;
    if (r.used()) {
        b_.lines_mode.set("A");
        l.option = r.option;
        l.currency = l.currency_ant = r.currency;
        l.purchase_unit = r.purchase_unit;
        l.factor = l.factor_ant = r.factor;
        l.base_date = l.base_date_ant = r.base_date;
        l.total = r.total;
        l.supplier_item.clear();
        supplier_item();
        b_.list_op.set("R");
        reference();
    } else {
        b_.lines_mode.set("I");
        l.option = b_.option_1;
        l.currency = l.currency_ant = default_currency();
        one_factor(l.factor);
        one_factor(l.factor_ant);
        l.total.clear();
        l.supplier_item.clear();
        today_into(l.base_date);
        l.base_date_ant = l.base_date;
        for (auto& f : b_.flags_2) f.clear();
        l.ref_list.clear();
        l.ref_count.clear();
        if (l.purchase_unit.trimmed().empty()) l.purchase_unit.set(l.stock_unit.view());
    }
}

void PURP0008::today_into(Num<8>& date) {
    routine(kServerDate, server_date_);
    const std::string_view ymd = server_date_.date.view();
    digits_into(date, pgms::ymd_as_dmy(ymd));
}

void PURP0008::active_buyer_and_expediter() {
    if (!ok()) return;
    if (b_.expediter_inactive())
        set_result(messages::kExpediterInactiveCannotAdd);
    else if (b_.buyer_inactive())
        set_result(messages::kBuyerInactiveCannotAdd);
}

void PURP0008::requisition() {
    line_ready_.clear();
    active_buyer_and_expediter();
    if (!ok()) return;
    Purp0008Line& l = L();
    Text<1> two("2");
    read_requisition(two);
    if (!ok()) return;
    if (l.req_installments.value().is_zero())
        set_result(messages::kRequisitionWithoutInstalments);
    else if (l.requisition_effective.value().is_zero() && param(222) == 'S')
        set_result(messages::kRequisitionNotEffective);
    else if (allows_order_ == "N")
        set_result(messages::kApplicationRefusesOrders);
    if (ok() && param(1) == 'S') one_application();
    item_read();
    if (ok()) item_flags(false);
    supplier_change();
    if (ok()) {
        Text<1> c("C");
        Num<10> work;
        routine(kRequisitionSupplier, c, work, b_.supplier_type, b_.supplier, l.requisition, b_.result);
    }
    ipi_rate();
    if (!ok()) return;
    b_.list_op.set("R");
    reference();
    if (ok()) take_first_entry(l.reference, l.ref_list);
    requisition_lock();
    if (ok() && l.requisition_effective.value().is_zero()) {
        Text<1> function(std::string(1, param(238)));
        routine(kItemValue, function, l.item, l.requisition_quantity, l.requisition_value, b_.result);
    } else {
        l.requisition_value.clear();
    }
    if (ok()) line_ready_ = line_key() + L().requisition.str();
}

void PURP0008::read_requisition(Text<1>& function) {
    Purp0008Line& l = L();
    call_reader(RequisitionRead{.operation = function, .requisition = l.requisition,
                                .revision = l.requisition_revision, .item = l.item,
                                .drawing_revision = l.drawing_revision, .description = l.description,
                                .commodity = l.commodity, .issued = l.requisition_issued,
                                .effective = l.requisition_effective, .account = l.account,
                                .application = l.application, .application_ind = l.application_ind,
                                .allows_order = allows_order_, .destination = l.destination,
                                .destination_name = l.destination_name, .unit = l.stock_unit,
                                .requester = l.requester, .buyer = l.requisition_buyer,
                                .instalments = l.req_installments, .quantity = l.requisition_quantity,
                                .result = b_.result},
                routine_tail());
}

void PURP0008::requisition_revision() {
    if (!ok()) return;
    purchase_history();
    today_into(L().base_date);
    L().currency = default_currency();
    supplier_item();
    if (ok() && L().requisition_buyer.view() != b_.buyer.view()) set_result(messages::kRequisitionBuyerDiffers);
}

void PURP0008::item() {
    line_ready_.clear();
    active_buyer_and_expediter();
    if (!ok()) return;
    Purp0008Line& l = L();
    item_read();
    if (ok()) item_flags(true);
    if (ok()) {
        Text<1> three("3");
        call(kItemFit, three, b_.ind_3, l.attribute_1, l.attribute_2, b_.result, session_->database_type, env_,
             conn_);
    }
    if (ok()) {
        Text<1> one("1");
        call(kItemKind, one, b_.ind_2, l.attribute_3, b_.result, session_->database_type, env_, conn_);
    }
    if (ok()) {
        Text<1> one("1");
        Num<2> n2;
        Text<11> a, b, c;
        Text<15> x15;
        Text<1> x1;
        Num<8, 7> f;
        Num<8> d;
        routine(kItemAccount, one, l.item, n2, l.account, a, b, c, x15, l.destination, x1, f, d, b_.result);
    }
    if (ok()) {
        Text<1> one("1");
        Text<80> name;
        Text<1> x1, y1;
        routine(kDestination, one, l.destination, name, l.destination_name, x1, y1, b_.result);
    }
    supplier_change();
    ipi_rate();
    if (!ok()) return;
    purchase_history();
    today_into(l.base_date);
    l.currency = default_currency();
    supplier_item();
    l.requisition.clear();
    l.requisition_revision.clear();
    l.requisition_issued.clear();
    l.requisition_effective.clear();
    if (ok()) line_ready_ = line_key() + L().requisition.str();
}

void PURP0008::item_read() {
    if (!ok()) return;
    Text<1> three("3");
    Text<16> w16a, w16b;
    Text<40> w40;
    Num<8, 3> q1, q2, q3;
    routine(kItemRead, three, L().item, L().description, L().stock_unit, L().attribute_3, w16a, L().commodity,
            w16b, w40, q1, q2, q3, b_.result);
}

void PURP0008::item_flags(bool item_line) {
    Text<1> two("2");
    Text<15> w15;
    Text<2> w2, a, b, c;
    Text<1> w1;
    Text<3> w3;
    if (item_line)
        routine(kItemFlags, two, L().item, L().attribute_1, w15, w2, w1, w3, L().drawing_revision,
                L().requisition_buyer, c, b_.result);
    else
        routine(kItemFlags, two, L().item, L().attribute_1, w15, w2, w1, w3, a, b, c, b_.result);
}

void PURP0008::supplier_change() {
    if (!ok()) return;
    Text<1> five("5");
    Text<3> w3;
    routine(kSupplierChange, five, b_.supplier_type, b_.supplier, w3, L().item, b_.order_type, b_.order_number,
            b_.result);
}

void PURP0008::ipi_rate() {
    if (!ok()) return;
    Text<1> three("3");
    pgms::ItemFiscalAnswers answers;
    pgms::call_item_fiscal(answers.call(three, L().item, b_.result, routine_tail()));
    set_result(0);
    L().ipi = answers.ipi_rate;
}

void PURP0008::one_application() {
    const long long current = number(L().line);
    for (long long n = 1; n <= 99 && ok(); ++n) {
        const Purp0008LineRow& r = b_.lines_table[n - 1];
        if (r.used() && n != current && r.application.view() != L().application.view())
            set_result(messages::kOneApplicationPerOrder);
    }
}

void PURP0008::purchase_history() {
    Purp0008Line& l = L();
    Text<1> three("3");
    l.purchase_unit.clear();
    pgms::PurchaseHistoryAnswers answers;
    answers.any_supplier.set(std::string(1, param(2)));
    pgms::PurchaseHistoryCall c = answers.call(three, l.item, b_.result, routine_tail());
    c.supplier_type = b_.supplier_type;
    c.supplier = b_.supplier;
    c.purchase_unit = l.purchase_unit;
    c.factor = l.factor;
    pgms::call_purchase_history(c);
    if (!ok()) {
        set_result(0);
        l.purchase_unit = l.stock_unit;
        one_factor(l.factor);
    }
}

void PURP0008::supplier_item() {
    if (!ok() || !supplier_item_wanted()) return;
    quotation();
    L().supplier_item = q_.supplier_item;
}

void PURP0008::quotation() {
    Text<1> one("1");
    q_.price.clear();
    q_.supplier_item.clear();
    pgms::QuotationCall c = q_.call(one, L().item, b_.supplier_type, b_.supplier, b_.result, routine_tail());
    c.date = L().base_date;
    pgms::call_quotations(c);
}

void PURP0008::requisition_lock() {
    if (!ok()) return;
    release_tables({"SUPARCCD"});
    Text<1> one("1"), m("M");
    Text<8> id(kPurp0008Spec.program_id), table("SUPARCCD");
    Text<80> key(L().requisition.view());
    routine(frame::kRecordLock, one, m, session_->user_id, id, table, key, b_.result);
    if (!ok()) set_result(messages::kRequisitionInUse);
}

void PURP0008::application() {
    if (!ok()) return;
    Text<1> one("1");
    // The third of the closing flags says whether the application takes
    // purchase orders.
    pgms::ApplicationAnswers answers;
    pgms::ApplicationCall c = answers.call(one, L().application, b_.result, routine_tail());
    c.status = L().application_ind;
    c.flags[2] = allows_order_;
    pgms::call_application(c);
    if (ok() && allows_order_ == "N") set_result(messages::kApplicationRefusesOrders);
    if (ok() && param(1) == 'S') one_application();
}

void PURP0008::requester() {
    if (!ok()) return;
    Text<1> one("1");
    Text<80> name;
    Text<20> x20;
    routine(kRequesters, one, L().requester, name, x20, b_.result);
}

void PURP0008::purchase_unit_read() {
    if (!ok()) return;
    Purp0008Line& l = L();
    call(kUnits, b_.list_op, l.purchase_unit, l.unit_text, l.unit_flag_1, l.unit_flag_2, l.unit_flag_3,
         l.unit_quantity, l.unit_count, l.unit_list, b_.result, session_->database_type, env_, conn_);
}

void PURP0008::purchase_unit() {
    purchase_unit_read();
    if (!ok() || b_.list_op == " ") return;
    Purp0008Line& l = L();
    Num<8, 7> factor;
    call(kUnitFactor, l.stock_unit, l.purchase_unit, factor, b_.result, session_->database_type, env_, conn_);
    if (ok())
        l.factor = factor;
    else
        set_result(0);
}

void PURP0008::factor() {
    if (ok() && L().factor.value().is_zero()) set_result(messages::kConversionFactorZero);
}

void PURP0008::reference() {
    // An item without references reads none again, unless a reference is
    // typed: the list refuses one the item does not hold.
    if (!ok() || (L().ref_count.value().is_zero() && b_.list_op != "R" && L().reference.trimmed().empty())) return;
    routine(kReferences, b_.list_op, L().item, L().reference, L().ref_count, L().ref_list, b_.result);
}

void PURP0008::base_date() {
    if (!ok()) return;
    call(kDateCheck, L().base_date, b_.result);
    if (!ok()) return;
    quotation();
    if (!ok()) return;
    if (b_.inserting_line() && L().unit_value.value().is_zero()) L().unit_value = q_.price;
    if (L().supplier_item.trimmed().empty() && !q_.supplier_item.trimmed().empty())
        L().supplier_item = q_.supplier_item;
}

void PURP0008::unit_value() {
    if (ok() && L().unit_value.value().is_zero()) set_result(messages::kOrderUnitValueZero);
}

void PURP0008::currency() {
    if (!ok()) return;
    Text<20> name;
    call(kCurrencies, b_.list_op, L().currency, name, L().currency_count, L().currency_list, b_.result,
         session_->database_type, env_, conn_);
}

void PURP0008::supplier_code() {
    if (ok() && supplier_item_wanted() && L().supplier_item.trimmed().empty())
        set_result(messages::kSupplierItemMissing);
}

void PURP0008::unit_warning() {
    if (ok() && L().purchase_unit.view() != L().stock_unit.view()) set_result(messages::kPurchaseUnitDiffers);
}

void PURP0008::total_value() {
    if (!ok()) return;
    const Decimal sum = L().unit_value.value() + L().value_1.value() + L().value_2.value();
    if (sum.is_negative()) set_result(messages::kNegativeUnitTotal);
}

void PURP0008::order_sub_screen(std::string_view target) {
    if (!ok()) return;
    open_sub_screen(target, '1', order_key(), [](const SessionRecord&) {});
}

}  // namespace purp0008_local
}  // namespace erp::pur
