// TLSP0002's validation run: the line steps. The line cursor of the
// invoice in hand and a line's checks in their order (its kind and order,
// its item, the delivery, the tax codes, the quotation date, the fiscal
// operation code, the quantities and prices), then the lot pass.
#include "messages/0100.hpp"
#include "messages/0200.hpp"
#include "messages/0300.hpp"
#include "messages/0800.hpp"
#include "messages/1100.hpp"
#include "messages/1300.hpp"
#include "messages/1600.hpp"
#include "pgms/TLS/validation_steps.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00045.hpp"
#include "routines/CHK/CHK00150.hpp"
#include "routines/CHK/CHK00229.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "runtime/db/statement.hpp"

namespace erp::tls {

namespace rule = pgms::rule;

void ValidationRun::open_lines() {
    line_cursor_.reset();
    line_cursor_ = std::make_unique<db::Query>(context());
    db::SqlBuilder sql;
    sql << "SELECT " << kLineColumns << " FROM UTLWRELN WHERE WRELN_EMPRESA = ";
    sql.text(header_.company) << " AND WRELN_UNIDADE = ";
    sql.text(header_.unit) << " AND WRELN_DATA = ";
    sql.text(header_.date) << " AND WRELN_HORA = ";
    sql.text(header_.time) << " AND WRELN_STATUS = '  ' ORDER BY 1";
    line_cursor_->exec(sql);
    InterfaceLineRow& l = line_;
    Binder b{*line_cursor_, {}};
    b.d(l.line).t(l.item_kind).t(l.order_kind).d(l.order_number).d(l.order_line).d(l.order_instalment);
    b.t(l.item).t(l.quoted_item).d(l.quote_date).t(l.unit).t(l.received_text).t(l.gross_text).t(l.value_text);
    b.d(l.ind_tot);
    for (auto& a : l.amount_text) b.t(a);
    for (auto& r : l.rate_text) b.t(r);
    b.t(l.cfop).t(l.origin).t(l.icms_situation).d(l.csosn).t(l.ncm).d(l.cest).t(l.extipi).t(l.cst_ipi);
    b.t(l.cst_pis).t(l.cst_cof).t(l.xped).t(l.nitemped).t(l.infadprod);
    line_digits_ = std::move(b.digit_fields);
}

void ValidationRun::fetch_line() {
    line_ = InterfaceLineRow{};
    if (!line_cursor_ || !line_cursor_->fetch()) {
        if (line_cursor_ && line_cursor_->failed()) incomplete_ = true;
        s_.line_end.set("1");
        line_cursor_.reset();
        return;
    }
    for (auto f : line_digits_) right_align(f);
    InterfaceLineRow& l = line_;
    s_.log_line = l.line;
    line_first_error_ = s_.error_count.value().to_int64();
    line_errors_listed_ = 0;
    convert(l.received_text.view(), bytes(l.received), 8, 3);
    convert(l.gross_text.view(), bytes(l.gross), 8, 3);
    convert(l.value_text.view(), bytes(l.value), 10, 2);
    // LINE-UNIT-VALUE: value / quantity, rounded half up to 2 decimals.
    const long long quantity = std::stoll(std::string(l.received.view()));
    if (quantity != 0) {
        const long long value = std::stoll(std::string(l.value.view()));
        const long long thousandths = value * 10000 / quantity;
        const long long rounded = ((thousandths + 5) / 10) % 1000000000000LL;
        l.unit_value.set(Decimal::from_digits(std::to_string(rounded), 2, false));
    }
    for (int i = 0; i < 14; ++i) convert(l.amount_text[i].view(), bytes(l.amount[i]), 10, 2);
    for (int i = 0; i < 7; ++i) convert(l.rate_text[i].view(), bytes(l.rate[i]), 2, 2);
}

// The line's own checks, in their order; each runs while RESULT-CODE is
// "00000" and records its failure without stopping the next.
void ValidationRun::check_line_fields() {
    line_kind_checks();
    order_checks();
    item_checks();
    delivery_checks();
    line_code_checks();
    quote_date_check();
    fiscal_code_checks();
    quantity_checks();
    person_checks();
}

// The line's kind ("I" without an order, "C" against one) and its order's
// kind; a line without an order keeps none of an order's fields.
void ValidationRun::line_kind_checks() {
    InterfaceLineRow& l = line_;
    MessageList& errors = s_.line_errors;
    const bool without_order = l.without_order();
    const bool with_order = l.with_order();
    if (ok() && without_order) {
        Text<1> op("1");
        call(routines::CHK00045, op, blank_kind_, partner_.codes[0], s_.result, run_.session.database_type,
             run_.env, run_.conn);
        add_result(errors);
    }
    if (ok() && !without_order && !with_order) add(errors, messages::kInvalidNoteLineType);
    if (ok() && without_order) add(s_.line_warnings, messages::kReceivingWithoutOrder);
    if (ok() && without_order && !l.order_kind.trimmed().empty()) add(errors, messages::kInvalidOrderType);
    if (ok() && with_order && l.order_kind.view().find_first_not_of(" CNI") != std::string_view::npos)
        add(errors, messages::kInvalidOrderType);
    if (ok() && without_order) {
        l.order_kind.clear();
        l.order_number.clear();
        l.order_line.clear();
        l.order_instalment.clear();
    }
}

// A line against an order: the order's header, its supplier against the
// invoice's, the order line and its net unit price; the order's item is
// the line's.
void ValidationRun::order_checks() {
    if (!line_.with_order()) return;
    MessageList& errors = s_.line_errors;
    if (ok()) {
        order_header_call();
        add_result(errors);
    }
    if (ok()) {
        call(routines::CHK00150, s_.supplier_partner_type, s_.supplier_code, s_.supplier_cnpj, s_.supplier_cpf,
             s_.supplier_doc_type, order_.partner_type, order_.partner_code, order_.partner_cnpj, order_.partner_cpf,
             order_.partner_kind, s_.result, run_.session.database_type, run_.env, run_.conn);
        add_result(errors);
    }
    if (ok()) {
        order_line_call();
        add_result(errors);
    }
    // The order's net unit price, whether or not the order line was read.
    if (ok()) order_.price.set(order_.price.value() + order_.added[0].value() + order_.added[1].value());
    if (ok()) line_.item = order_.item;
}

// The line's item (by the supplier's code when the line names none) and
// its registers; the NCM the line gives against the item's.
void ValidationRun::item_checks() {
    InterfaceLineRow& l = line_;
    MessageList& errors = s_.line_errors;
    auto& db_type = run_.session.database_type;
    const bool without_order = l.without_order();
    if (ok() && l.item.trimmed().empty()) {
        item_history_call();
        // "Não foi possível obter o Item AB-1 no Histórico do Fornecedor".
        const int number = static_cast<int>(s_.result.value().to_int64());
        add_result(errors);
        if (number != 0) name_last_after(errors, number, "Item", l.quoted_item.view());
        // An item the supplier's code did not find has no registers to
        // check: each check would say the same cause again.
        if (number != 0) return;
    }
    if (ok()) {
        item_call();
        add_result_with_code(errors, item_named());
    }
    if (ok()) {
        item_flags_call();
        add_result_with_code(errors, item_named());
    }
    if (ok()) {
        item_purchase_call();
        add_result_with_code(errors, item_named());
    }
    if (ok() && without_order) {
        Text<1> op("1");
        call(routines::CHK00018, op, blank_kind_, item_group_, s_.result, db_type, run_.env, run_.conn);
        add_result(errors);
    }
    if (ok() && without_order) {
        Text<1> op("3");
        call(routines::CHK00019, op, blank_kind_, item_kind_3_, blank_kind_2_, s_.result, db_type, run_.env,
             run_.conn);
        add_result(errors);
    }
    if (ok()) {
        item_fiscal_call();
        add_result_with_code(errors, item_named());
    }
    if (ok()) {
        item_nbmsh_.clear();
        classification_call('3', item_nbmsh_);
        s_.result.set(Decimal(0));
    }
    if (ok() && !l.ncm.trimmed().empty() && l.ncm.view() != item_nbmsh_.view())
        add(s_.line_warnings, messages::kNcmDiffersFromItem);
}

// The order line's delivery instalment, and its quantities in the stock
// unit: the open quantity is what was ordered less what was received.
void ValidationRun::delivery_checks() {
    if (!line_.with_order()) return;
    if (ok()) {
        delivery_call();
        add_result(s_.line_errors);
    }
    if (ok()) {
        const Decimal factor = order_.factor.value();
        for (Num<8, 3>* q : {&delivery_ordered_, &delivery_received_, &delivery_third_})
            q->set((q->value() * factor).truncated(3));
        delivery_open_.set(delivery_ordered_.value() - delivery_received_.value());
    }
}

// The line's classification and its PIS, COFINS and IPI situations.
void ValidationRun::line_code_checks() {
    InterfaceLineRow& l = line_;
    if (ok()) {
        Text<15> registered;
        classification_call('2', registered);
        add_result_naming(s_.line_errors, "CLASSIFICAÇÃO FISCAL", l.ncm.view(), true);
    }
    code_check(kTablePisSituations, l.cst_pis, Text<100>{});
    code_check(kTableCofinsSituations, l.cst_cof, Text<100>{});
    code_check(kTableIpiSituations, l.cst_ipi, Text<80>{});
}

// The quotation date (today for a line without order, else the delivery's
// third date as an earlier line of an order left it, when the line gives
// none), and the order's price in the national currency.
void ValidationRun::quote_date_check() {
    InterfaceLineRow& l = line_;
    if (ok() && all_zero(l.quote_date)) {
        const Num<8>& d = l.without_order() ? s_.check_date : delivery_dates_[2];
        l.quote_date = ymd(d);
    }
    if (ok()) {
        Num<8> quote = dmy(l.quote_date);
        call(routines::STDR0013, quote, s_.result);
        if (!ok()) add(s_.line_errors, messages::kInvalidQuotationDate);
    }
    const std::string_view national = run_.cost().national_currency.view();
    if (ok() && l.with_order() && order_.currency.view() != national) convert_order_currency();
}

// The line's fiscal operation code: read with its rule flags, active, with
// an order where it asks for one, with billing data for a return, of an
// entry and of where the supplier is.
void ValidationRun::fiscal_code_checks() {
    InterfaceLineRow& l = line_;
    MessageList& errors = s_.line_errors;
    if (ok()) {
        pgms::read_fiscal_code('1', l.cfop, cfop_, arg(s_.result),
                               {arg(run_.session.company), arg(run_.session.unit), arg(run_.session.database_type),
                                arg(run_.env), arg(run_.conn)});
        // A code the register does not hold has no flags or class to check:
        // its refusal is the one cause said.
        if (!ok()) {
            add_result_naming(errors, "CFOP", l.cfop.view(), false);
            return;
        }
    }
    if (ok() && cfop_.is(rule::kActive, 'N')) add_naming_cfop(errors, messages::kInactiveFiscalCode);
    if (ok() && cfop_.flag(rule::kNeedsOrder) && l.without_order())
        add_naming_cfop(errors, messages::kFiscalCodeNeedsOrder);
    if (ok() && cfop_.flag(rule::kReturn)) billing_check();
    const UnitFiscalGroups& groups = run_.fiscal_groups();
    const std::string_view in_state = groups.entry_in_state.view(), out_of_state = groups.entry_out_of_state.view(),
                           abroad = groups.entry_abroad.view();
    const std::string_view cls = cfop_.group.view();
    if (ok() && cls != in_state && cls != out_of_state && cls != abroad)
        add_naming_cfop(errors, messages::kFiscalCodeNotForEntries);
    // Where the supplier is, against the code's class: a supplier nobody
    // registered has no state or country to hold it against (its own
    // refusal says why the invoice fails).
    if (ok() && cfop_.is(rule::kAnyRegion, 'N') && supplier_found_) {
        const bool same_country = partner_.codes[2].view() == run_.receiving_country.view();
        const bool same_state = partner_.codes[1].view() == run_.receiving_state.view();
        if (same_country && same_state && cls != in_state) add_naming_cfop(errors, messages::kFiscalCodeNotInState);
        else if (same_country && !same_state && cls != out_of_state)
            add_naming_cfop(errors, messages::kFiscalCodeNotOutOfState);
        else if (!same_country && !same_state && cls != abroad) add_naming_cfop(errors, messages::kFiscalCodeNotAbroad);
    }
}

// The origin and ICMS situation, the quantities (within the delivery's
// open quantity and the item's tolerance), the unit value, the prices
// and the value.
void ValidationRun::quantity_checks() {
    InterfaceLineRow& l = line_;
    MessageList& errors = s_.line_errors;
    code_check(kTableOrigins, l.origin, Text<80>{});
    // A supplier of the Simples Nacional gives a CSOSN in place of the ICMS
    // situation: its line has no situation to check, and refusing it would
    // refuse every invoice of such a supplier.
    if (!(l.icms_situation.trimmed().empty() && !all_zero(l.csosn)))
        code_check(kTableIcmsSituations, l.icms_situation, Text<80>{});
    if (ok() && all_zero(l.gross) && cfop_.flag(rule::kMovesStock)) add(errors, messages::kReceivedQuantityZero);
    if (ok() && all_zero(l.received) && cfop_.flag(rule::kMovesStock)) add(errors, messages::kReceivedQuantityZero);
    // The receipt may exceed the delivery's open quantity by the item's
    // tolerance, computed without intermediate rounding.
    if (ok() && l.with_order()) {
        const Decimal open = delivery_open_.value();
        const Decimal allowed = open + open * receipt_tolerance_.value() * Decimal::parse("0.01");
        if (l.received.value() > allowed) add(errors, messages::kReceivedAboveOrdered);
    }
    if (ok() && all_zero(l.unit_value)) add(errors, messages::kUnitValueZero);
    if (l.with_order()) check_prices();
    if (ok() && all_zero(l.value) && cfop_.flag(rule::kNeedsValue)) add(errors, messages::kMaterialValueZero);
}

// The person the line is charged to (the order's, or the purchase
// parameters' default), the return's billed quantities and the person's
// register.
void ValidationRun::person_checks() {
    InterfaceLineRow& l = line_;
    MessageList& errors = s_.line_errors;
    if (l.with_order()) person_code_ = order_.person_code;
    else person_code_ = run_.purchase().default_person_code;
    if (ok() && cfop_.flag(rule::kReturn) && cfop_.flag(rule::kNeedsValue)) {
        Text<1> op("2");
        Num<10> note;
        Num<3> zeros;
        Num<10, 2> out[3];
        call(routines::CHK00229, op, note, s_.supplier_partner_type, s_.supplier_code, zeros, l.item,
             out[0], out[1], out[2], l.received, s_.result, run_.session.company, run_.session.unit,
             run_.session.database_type, run_.env, run_.conn);
        add_result(errors);
    }
    if (ok()) {
        person_call();
        add_result(errors);
    }
}

// The order's unit price against the line's: an error or a warning by the
// price check mode (any other mode checks nothing), and the line's value
// against the order's price times the received quantity, always a warning.
void ValidationRun::check_prices() {
    const StockParameters& stock = run_.stock();
    const bool differs = order_.price.view() != line_.unit_value.view();
    if (ok() && stock.price_difference_refused() && differs) add(s_.line_errors, messages::kValueDiffersFromOrder);
    if (ok() && stock.price_difference_warned() && differs) add(s_.line_warnings, messages::kValueDiffersFromOrder);
    if (ok()) {
        Num<10, 2> expected;  // EXPECTED-LINE-VALUE
        expected.set((order_.price.value() * line_.received.value()).truncated(2));
        if (expected.view() != line_.value.view()) add(s_.line_warnings, messages::kValueDiffersFromOrder);
    }
}

// A tax situation or origin code: checked when not blank (the origin and
// the ICMS situation always).
template <class Code, class Description>
void ValidationRun::code_check(const LineCodeTable& table, Code& code, Description description) {
    if (!ok() || (!table.always && code.trimmed().empty())) return;
    Text<20> short_text;
    call(table.path, code, description, short_text, s_.result, run_.session.database_type, run_.env, run_.conn);
    add_result_naming(s_.line_errors, table.what, code.view(), true, table.missing);
}

void ValidationRun::check_line() {
    clear(s_.line_errors);
    clear(s_.line_warnings);
    s_.line_valid.set("S");
    lots_incomplete_ = false;
    if (!ok()) return;
    check_line_fields();
    // The lot pass of the line.
    add_result(s_.line_errors);
    s_.lot_end.set("0");
    open_lots();
    while (!s_.lots_ended()) fetch_lot();
}

}  // namespace erp::tls
