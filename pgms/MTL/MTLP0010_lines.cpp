// MTLP0010, the receiving screen of imported invoices: the lines window. A
// row of the invoice's lines moves to the edit area and back; the edited
// line is checked against its item, its purchase order and its fiscal code
// (CRITICA-NRMI), and the item codes and purchase orders of the loaded
// lines are looked up once per load.
#include "pgms/MTL/MTLP0010_screen.hpp"

#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/0200.hpp"
#include "messages/0300.hpp"
#include "messages/0500.hpp"
#include "messages/0800.hpp"
#include "messages/1100.hpp"
#include "messages/1300.hpp"
#include "messages/1600.hpp"
#include "messages/2100.hpp"
#include "pgms/common/application_call.hpp"
#include "pgms/common/item_billing_call.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/common/item_master_call.hpp"
#include "pgms/common/item_stock_call.hpp"
#include "pgms/common/note_order_check_call.hpp"
#include "pgms/common/order_check_calls.hpp"
#include "pgms/common/quotation_call.hpp"
#include "pgms/common/receiving_note_calls.hpp"
#include "pgms/common/tax_situation_call.hpp"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace erp::mtl::mtlp0010_local {

namespace mtlp0010_lines_detail {
namespace {

// A field moved between a row of the invoice's lines and the edit area.
// Fields of one type move as they are (a table field by field); the two
// quantities the row keeps as eleven digits with no decimals and the edit
// area as 8.3 move digit for digit, so the digits keep their places.
template <class To, class From>
void put_field(To& to, const From& from) {
    if constexpr (std::is_array_v<To>) {
        static_assert(std::is_same_v<To, From>);
        std::copy(std::begin(from), std::end(from), std::begin(to));
    } else if constexpr (std::is_same_v<To, From>) {
        to = from;
    } else {
        static_assert(UnsignedDisplay<To> && UnsignedDisplay<From> && sizeof(To) == sizeof(From),
                      "only unsigned numbers of one width move digit for digit");
        copy_bytes(to.data(), from.data(), sizeof(To));
    }
}

// The fields a row of the invoice's lines shares with the edit area, each
// handed to `move` as (row field, edit field): all of the row's but the
// line number, row positions 404-413 (the number the line writer returns)
// and the row's status, mark and own freight, insurance and other expenses.
template <class Row, class Edit, class Move>
void shared_line_fields(Row& r, Edit& e, Move&& move) {
    move(r.row, e.sequence);
    move(r.kind, e.kind);
    move(r.item, e.item);
    move(r.quoted_item, e.supplier_item);
    move(r.spare_1, e.code2);
    move(r.zeros_1, e.item_quantity);
    move(r.order_type, e.order_type);
    move(r.order_number, e.order_number);
    move(r.order_line, e.order_line);
    move(r.order_instalment, e.order_instalment);
    move(r.quote_date, e.quote_date);
    move(r.factor, e.factor);
    move(r.unit, e.supplier_unit);
    // The quantities and values, the taxes and rates, the fiscal codes and
    // the fiscal code's flags.
    move(r.quantity, e.quantity);
    move(r.gross_quantity, e.gross_quantity);
    move(r.unit_value, e.unit_value);
    move(r.item_value, e.item_value);
    move(r.ind_tot, e.ind_tot);
    move(r.zeros_2, e.quantity2);
    move(r.taxes, e.taxes);
    move(r.rates, e.rates);
    move(r.cfop, e.supplier_cfop);
    move(r.spare_2, e.cfop);
    move(r.flags, e.flags);
    // The check flag, the situations and classification, the order's
    // reference, the additional information and the application code.
    move(r.n_flag, e.check_flag);
    move(r.origin, e.origin);
    move(r.icms_situation, e.icms_situation);
    move(r.csosn, e.csosn);
    move(r.ncm, e.ncm);
    move(r.cest, e.cest);
    move(r.ex_tipi, e.ex_tipi);
    move(r.cst_ipi, e.cst_ipi);
    move(r.cst_pis, e.cst_pis);
    move(r.cst_cofins, e.cst_cofins);
    move(r.order_reference, e.order_reference);
    move(r.order_item, e.order_item);
    move(r.additional_info, e.additional_info);
    move(r.spare_3, e.application);
}

}  // namespace
}  // namespace mtlp0010_lines_detail

// ---------------------------------------------------------------- lines
// The rows in use, up to the LINE-COUNT and 200.
std::size_t MTLP0010::lines_in_table() {
    return std::min<std::size_t>(row_number(b_.line_count.view().substr(1), kInterfaceLines), kInterfaceLines);
}

void MTLP0010::order_warning() {
    if (!ok() || !switched_on(b_.order_matching)) return;
    for (std::size_t i = 0; i < lines_in_table(); ++i) {
        const InterfaceLine& l = b_.lines[i];
        if (l.waits_for_order() && !blank(l.item.view()) && row_in_use(l))
            return set_result(messages::kNotAllItemsOrdered);
    }
}

void MTLP0010::line_with_errors() {
    if (!ok()) return;
    for (std::size_t i = 0; i < lines_in_table(); ++i) {
        if (has_errors(b_.lines[i])) {
            put_row(b_.current_line, i + 1);
            return set_result(messages::kInvoiceLineHasErrors);
        }
    }
}

// DESEDITA-NRMI: the current row into the edit area.
void MTLP0010::line_to_edit() {
    const InterfaceLine* r = current_line_row();
    if (!r) return;
    b_.line.line = r->line;
    mtlp0010_lines_detail::shared_line_fields(*r, b_.line, [](const auto& row, auto& edit) {
        mtlp0010_lines_detail::put_field(edit, row);
    });
}

// EDITA-NRMI: the edit area back into the row, but the line number,
// row positions 404-413 and the status.
void MTLP0010::edit_to_line() {
    InterfaceLine* r = current_line_row();
    if (!r) return;
    mtlp0010_lines_detail::shared_line_fields(*r, b_.line, [](auto& row, const auto& edit) {
        mtlp0010_lines_detail::put_field(row, edit);
    });
}

// TELA-NRMI: the shown fields of the current row. A fiscal code,
// classification or application typed and not kept (F4) is asked about
// first; kept typing, the row being edited stays the current one.
void MTLP0010::line_shown() {
    const InterfaceLine* r = current_line_row();
    if (!r) return;
    LineEdit& e = b_.line;
    if (!typing_given_up({e.cfop.bytes(), e.ncm.bytes(), e.application.bytes()})) {
        for (std::size_t i = 0; i < lines_in_table(); ++i)
            if (b_.lines[i].row.view() == e.sequence.view()) put_row(b_.current_line, i + 1);
        return;
    }
    e.line = r->line;
    e.sequence = r->row;
    e.kind = r->kind;
    e.order_type = r->order_type;
    e.order_number = r->order_number;
    e.order_line = r->order_line;
    e.order_instalment = r->order_instalment;
    e.item = r->item;
    e.supplier_item = r->quoted_item;
    e.quantity = r->quantity;
    e.unit_value = r->unit_value;
    // The line's value too, so the detail shows what the list shows.
    e.item_value = r->item_value;
    e.cfop.set(r->spare_2.view());
    e.ncm = r->ncm;
    e.application = r->spare_3;
}

// ALTERA-NRMI: fiscal code, classification and application code into
// the line the edit area shows, whichever row the list's cursor has moved
// to since, whose error status goes: kept there for the save, so leaving
// the window asks nothing, and leaving the invoice asks.
void MTLP0010::line_corrected() {
    back_to_shown_line();
    InterfaceLine* r = current_line_row();
    if (!r) return;
    kept_for_save(b_.line.cfop.bytes(), r->spare_2.bytes());
    kept_for_save(b_.line.ncm.bytes(), r->ncm.bytes());
    kept_for_save(b_.line.application.bytes(), r->spare_3.bytes());
    kept_for_save({}, r->status.bytes());
    r->spare_2.set(b_.line.cfop.view());
    r->ncm = b_.line.ncm;
    r->spare_3 = b_.line.application;
    r->status.clear();
}

// The line the edit area shows, found by its row sequence; 0 for none.
std::size_t MTLP0010::shown_line() {
    for (std::size_t i = 0; i < lines_in_table(); ++i)
        if (row_in_use(b_.lines[i]) && b_.lines[i].row.view() == b_.line.sequence.view()) return i + 1;
    return 0;
}

void MTLP0010::back_to_shown_line() {
    if (const std::size_t shown = shown_line()) put_row(b_.current_line, shown);
}

// GUARDA-NRMI: a fiscal code, classification or application code typed
// in the edit area is kept in the line it was typed on before a line is
// shown again, as ALTERA-NRMI would keep it: a typed value is never
// dropped. Typed over another line than the one the list's cursor has
// moved to, it is asked about first: given up, the chosen line is shown as
// stored; kept, the line it was typed on stays the current one, and is the
// one checked.
void MTLP0010::keep_typed_line() {
    const std::size_t shown = shown_line();
    if (!shown) return;
    const InterfaceLine& r = b_.lines[shown - 1];
    LineEdit& e = b_.line;
    if (e.cfop.view() == r.spare_2.view() && e.ncm.view() == r.ncm.view() &&
        e.application.view() == r.spare_3.view())
        return;
    if (shown != row_number(b_.current_line.view(), kInterfaceLines) &&
        typing_given_up({e.cfop.bytes(), e.ncm.bytes(), e.application.bytes()}))
        return;
    line_corrected();
}

// VERIFICA-ITEM: the company's item code of every marked line, once per
// lines load, for invoices the supplier issued.
void MTLP0010::item_lookup() {
    if (!ok() || !switched_on(b_.item_lookup) || !b_.item_lookup_waiting() || !issued_by_supplier())
        return;
    wait_indicator(true);
    for (std::size_t i = 0; i < lines_in_table() && ok(); ++i) {
        InterfaceLine& r = b_.lines[i];
        if (!row_in_use(r)) continue;
        b_.line.item = r.item;
        b_.line.supplier_item = r.quoted_item;
        item_of_line();
        if (ok()) r.item = b_.line.item;
        else put_row(b_.current_line, i + 1);
    }
    wait_indicator(false);
    if (ok()) b_.item_lookup_pending.set("N");
}

void MTLP0010::item_of_line() {
    LineEdit& e = b_.line;
    if (!return_invoice()) {
        Text<1> five("5");
        // The item by the supplier's code: only the item is read.
        pgms::QuotationAnswers answers;
        pgms::QuotationCall c =
            answers.call(five, e.item, b_.supplier_type, b_.supplier_code, result(), routine_tail());
        c.supplier_item = e.supplier_item;
        pgms::call_quotations(c);
        return;
    }
    Text<1> two("2");
    Text<4> t4a, t4b;
    Text<15> t15;
    Num<11> n11a, n11b;
    Text<16> t16;
    routine(kReturnItem, two, b_.supplier_type, b_.supplier_code, e.item, e.supplier_item, t4a, t15, n11a, n11b,
            t16, t4b, result());
    if (ok()) return;
    set_result(0);
    // The item by the first 16 characters of the supplier's code, given in
    // both code places of CHK00043 "3".
    Text<1> three("3");
    Text<16> first16(e.supplier_item.view().substr(0, 16)), second16 = first16;
    pgms::ItemMasterAnswers answers;
    pgms::ItemMasterCall by_code = answers.call(three, e.item, result(), routine_tail());
    by_code.gtin = first16;
    by_code.tax_gtin = second16;
    pgms::call_item_master(by_code);
    if (ok()) return;
    set_result(0);
    e.item.set(e.supplier_item.view().substr(0, 16));
    Text<1> one("1");
    item_read(one);
    if (!ok()) set_result(messages::kItemCodeNotFound);
}

// CHK00002 with a function code on the edited item.
void MTLP0010::item_read(Text<1>& code) {
    Text<2> t2a, t2b;
    Text<1> t1a, t1b;
    Num<8> d8;
    Text<15> t15;
    Num<8, 3> quantity;
    routine(kItem, code, b_.line.item, b_.line.work55, item_unit_, t2a, t2b, t1a, t1b, d8, t15, quantity,
            result());
    item_type_ = t2a;
    b_.line.description.set(b_.line.work55.view());
    if (code.view() == "4") b_.line.item_quantity = quantity;
}

// VERIFICA-OCS: the reader matches the lines with open purchase-order
// instalments, once per lines load.
void MTLP0010::order_matching() {
    if (!ok() || !switched_on(b_.order_matching) || !b_.order_matching_waiting() ||
        !issued_by_supplier() || !normal_invoice())
        return;
    wait_indicator(true);
    read("VERIFICA-OCS");
    b_.order_matching_pending.set("N");
    wait_indicator(false);
}

// CRITICA-NRMI: the edited line's checks, in order; the first message
// ends them. The message names the line it is about ("LINHA 002: NCM
// 99999999 NÃO CADASTRADO"): the save checks every line in turn, and the
// clerk is told which one to correct.
void MTLP0010::line_checks() {
    if (!ok()) return;
    named_words_.clear();
    edited_line_checks();
    if (ok()) return;
    std::string words = named_words_;
    if (words.empty() || !result_is(result(), named_for_)) {
        Text<62> text;
        call(frame::kMessageText, result(), text);
        words = latin1_to_utf8(text.trimmed());
    }
    set_result(std::atoi(std::string(b_.result.view()).c_str()),
               "LINHA " + std::string(b_.line.line.view()) + ": " + words);
}

void MTLP0010::edited_line_checks() {
    LineEdit& e = b_.line;
    const char kind = e.kind.view()[0];
    const bool order = kind == 'C';
    if (kind != 'I' && kind != 'C') return set_result(messages::kInvalidNoteLineType);
    line_order_checks(order);
    if (!ok()) return;
    line_item_checks(order);
    if (!ok()) return;
    propose_defaults();
    Decimal open_quantity;
    if (order) {
        instalment_quantities();
        if (!ok()) return;
        const Decimal factor = e.factor.value();
        const Decimal ordered = (ordered_.value() * factor).truncated(3);
        const Decimal received = (received_.value() * factor).truncated(3);
        open_quantity = ordered - received;
    }
    line_quote_date(order);
    if (!ok()) return;
    line_fiscal_checks(order);
    if (!ok()) return;
    line_value_checks(order, open_quantity);
    if (!ok()) return;
    application_code(order);
    if (!ok()) return;
    recompute(0, {rule::kStInPisBase, rule::kIpiInPisBase, rule::kIcmsInPisBase, rule::kPisApplies, pgms::kPisShare},
              record96_.pis_rate);
    recompute(1,
              {rule::kStInCofinsBase, rule::kIpiInCofinsBase, rule::kIcmsInCofinsBase, rule::kCofinsApplies,
               pgms::kCofinsShare},
              record96_.cofins_rate);
}

// The line's order, or its lack: a line without order is cleared of one
// and warned; a line with order has its order locked, its supplier
// matched and its order line read, which give the line's factor, code
// and (unless the item is looked up) item.
void MTLP0010::line_order_checks(bool order) {
    LineEdit& e = b_.line;
    if (!order) {
        e.order_type.clear();
        e.order_number.clear();
        e.order_line.clear();
        e.order_instalment.clear();
        b_.warnings[0].set(Decimal(messages::kReceivingWithoutOrder));
    } else {
        if (b_.own_issue()) return set_result(messages::kOwnIssueInvoiceWithOrder);
        const char t = e.order_type.view()[0];
        if (t != ' ' && t != 'C' && t != 'N' && t != 'I') return set_result(messages::kInvalidOrderType);
    }
    if (!order) {
        Text<1> one("1");
        call(kPartnerFlag, one, b_.code206, b_.partner_code1, result(), area_->database_type, env_, conn_);
    } else {
        order_header();
        if (!ok()) return;
        Text<1> one("1"), m("M");
        Text<8> table("SUPAOCCD");
        Text<80> key(std::string(e.order_type.view()) + std::string(e.order_number.view()));
        routine(kLock, one, m, area_->user_id, program_id_, table, key, result());
        if (!ok()) return set_result(messages::kPurchaseOrderInUse);
        call(kSameSupplier, b_.supplier_type, b_.supplier_code, b_.supplier_cnpj, b_.supplier_cpf, b_.tax_id_kind,
             order_supplier_type_, order_supplier_, order_cnpj_, order_cpf_, order_flag_, result(),
             area_->database_type, env_, conn_);
        if (ok()) order_line();
    }
    if (!ok()) return;
    if (!order) {
        e.factor.set(Decimal(1));
    } else {
        e.code2 = order_code2_;
        e.factor = order_factor_;
        order_price_.set(order_price_.value() + order_adjustment_[0].value() + order_adjustment_[1].value());
        if (switched_off(b_.item_lookup)) e.item = order_item_;
    }
}

// The line's item: read, its flags and over-delivery tolerance, the
// order's item, and its kind (a line without order) and fiscal checks.
void MTLP0010::line_item_checks(bool order) {
    LineEdit& e = b_.line;
    {
        Text<1> four("4");
        item_read(four);
    }
    if (!ok()) return;
    item_flags(order);
    if (!ok()) return;
    tolerance_.clear();
    {
        Text<1> two("2");
        pgms::call_over_delivery(
            {.function = two, .item = e.item, .over_delivery = tolerance_, .result = result(), .tail = routine_tail()});
    }
    if (!ok()) return;
    if (order && e.item.view() != order_item_.view()) return set_result(messages::kItemDiffersFromOrder);
    if (!order) {
        e.code2 = item_code2_;
        item_kind_checks();
        if (!ok()) return;
    }
    item_fiscal_checks();
}

// The quotation date (the instalment's or the entry's when none was
// typed), checked; an order's price in a foreign currency converted at
// that date's rate.
void MTLP0010::line_quote_date(bool order) {
    LineEdit& e = b_.line;
    if (zero(e.quote_date.view())) e.quote_date = order ? instalment_date_ : b_.entry_date;
    call(kDateCheck, e.quote_date, result());
    if (!ok()) return set_result(messages::kInvalidQuotationDate);
    if (order && !blank(order_currency_.view()) && order_currency_.view() != own_currency_.view()) {
        Num<8> when;
        put_digits(when, year_first(e.import_order() ? e.quote_date.view() : instalment_date_.view()), DigitsCheck::as_given);
        Num<5, 4> rate;
        call(kExchangeRate, order_currency_, when, rate, area_->database_type, env_, conn_);
        order_price_.set((order_price_.value() * rate.value()).rounded(2));
    }
}

// The classification, the fiscal code and its flags, the tax situations,
// the item's billing (a return), the entry groups and the origin.
void MTLP0010::line_fiscal_checks(bool order) {
    LineEdit& e = b_.line;
    line_ncm_check();
    if (!ok()) return;
    {
        Text<1> one("1");
        Text<15> classification = e.ncm;
        classification_read(one, classification);
    }
    if (!ok()) return;
    fiscal_code();
    name_missing("CFOP", e.cfop.view(), false);
    if (!ok()) return;
    if (fiscal_.is(rule::kActive, 'N')) return set_result(messages::kInactiveFiscalCode);
    if (fiscal_.flag(rule::kNeedsOrder) && !order) return set_result(messages::kFiscalCodeNeedsOrder);
    tax_situations();
    if (!ok()) return;
    if (fiscal_.flag(rule::kReturn)) {
        Text<1> three("3");
        pgms::ItemBillingAnswers answers;
        pgms::call_item_billing(answers.call(three, e.item, result(), routine_tail()));
    }
    if (!ok()) return;
    entry_groups();
    if (!ok()) return;
    origin_and_situations();
}

// The quantity against the order's open quantity and tolerance, the unit
// and item values against the order's price, a return line's values and
// the item's check flag.
void MTLP0010::line_value_checks(bool order, const Decimal& open_quantity) {
    LineEdit& e = b_.line;
    if (fiscal_.flag(rule::kMovesStock) && zero(e.gross_quantity.view()) && zero(e.quantity.view()))
        return set_result(messages::kReceivedQuantityZero);
    if (order) {
        const Decimal limit = open_quantity + divide(open_quantity * tolerance_.value(), Decimal(100), 7);
        if (limit < e.quantity.value()) return set_result(messages::kReceivedAboveOrdered);
    }
    if (zero(e.unit_value.view())) return set_result(messages::kUnitValueZero);
    if (order) {
        if (e.unit_value.value() != order_price_.value()) {
            if (prices_must_match()) return set_result(messages::kValueDiffersFromOrder);
            b_.warnings[5].set(Decimal(messages::kValueDiffersFromOrder));
        }
        const Decimal order_value = (order_price_.value() * e.quantity.value()).truncated(2);
        if (e.item_value.value() != order_value) b_.warnings[6].set(Decimal(messages::kValueDiffersFromOrder));
    }
    if (fiscal_.flag(rule::kNeedsValue) && zero(e.item_value.view())) return set_result(messages::kMaterialValueZero);
    if (fiscal_.flag(rule::kReturn) && fiscal_.flag(rule::kNeedsValue)) {
        Text<1> two("2");
        Num<10, 2> v1, v2, v3;
        routine(kReturnLine, two, b_.note_number, b_.supplier_type, b_.supplier_code, e.sequence, e.item, v1, v2,
                v3, e.quantity, result());
        if (!ok()) return;
    }
    e.check_flag.set("N");
    if (record103_.checks_items() && fiscal_.flag(rule::kMovesStock) && fiscal_.is(rule::kReturn, 'N') &&
        e.item_unchecked_by_destination()) {
        routine(kItemCheck, e.item, result());
        if (ok()) e.check_flag.set("S");
        else set_result(0);
    }
}

// CHK00003 "2": the item's flags; the two-character code goes in as the
// order line left it and may come back replaced. A line without order
// later checks the item's type (CHK00018) and flag (CHK00019) against
// the note's header fields.
void MTLP0010::item_flags(bool order) {
    LineEdit& e = b_.line;
    Text<1> two("2"), t1b;
    Text<15> t15;
    Text<2> t2a, t2c, user_code;
    Text<3> t3;
    item_flag_.clear();
    if (order) item_code2_ = order_code2_;
    else item_code2_.clear();
    routine(kItemFlags, two, e.item, item_flag_, t15, t2a, t1b, t3, item_code2_, t2c, user_code, result());
}

void MTLP0010::item_kind_checks() {
    Text<1> one("1"), two("2");
    call(kItemTypeCheck, one, b_.code205, item_type_, result(), area_->database_type, env_, conn_);
    if (!ok()) return;
    Text<1> blank1;
    call(kItemFlagsCheck, two, b_.code207, item_flag_, blank1, result(), area_->database_type, env_, conn_);
}

// CHK00025 with a function code: the classification goes in (13) and
// comes back as the item's for function "3".
void MTLP0010::classification_read(Text<1>& code, Text<15>& classification) {
    pgms::ItemFiscalAnswers answers;
    pgms::ItemFiscalCall c = answers.call(code, b_.line.item, result(), routine_tail());
    c.classification = classification;
    pgms::call_item_fiscal(c);
}

// The item's fiscal data (CHK00189 "3"), its destination's
// classification flag (CHK00098 "1", to row position 403), and a warning
// when the line's classification differs from the item's (CHK00025
// "3", whose refusal does not stop the checks).
void MTLP0010::item_fiscal_checks() {
    LineEdit& e = b_.line;
    Text<1> three("3"), t1;
    Num<2> d2;
    Text<15> t15;
    Num<8, 7> d87;
    Num<8> d8;
    Text<2> destination;
    for (auto& t : item_fiscal11_) t.clear();
    routine(kItemFiscal, three, e.item, d2, item_fiscal11_[0], item_fiscal11_[1], item_fiscal11_[2],
            item_fiscal11_[3], t15, destination, t1, d87, d8, result());
    if (!ok()) return;
    Text<1> one("1");
    Text<80> description;
    Text<20> t20;
    Text<1> t1b;
    routine(kDestination, one, destination, description, t20, t1b, e.destination_flag(), result());
    if (!ok()) return;
    Text<15> item_class = e.ncm;
    classification_read(three, item_class);
    set_result(0);
    if (!blank(e.ncm.view()) && e.ncm.view() != item_class.view())
        b_.warnings[1].set(Decimal(messages::kNcmDiffersFromItem));
}

// CHK00067 "0": the line's proposed fiscal code, IPI, PIS and COFINS
// situations and application code; its answer does not stop the checks.
void MTLP0010::propose_defaults() {
    proposed_cfop_.clear();
    for (auto& t : proposed_cst_) t.clear();
    proposed_application_.clear();
    Text<1> zero_code("0");
    Text<55> description(b_.line.work55.view());
    note_line(zero_code, {.description = description,
                          .work_19 = item_flag_,
                          .unit = item_unit_,
                          .fiscal_code = proposed_cfop_,
                          .ipi_situation = proposed_cst_[0],
                          .pis_situation = proposed_cst_[1],
                          .cofins_situation = proposed_cst_[2],
                          .application = proposed_application_,
                          .account = item_fiscal11_[1]});
    set_result(0);
}

// The line's tax situations: CHK00171 (its answer does not stop the
// checks) gives the code's situations, which an issued invoice takes
// where no default was proposed; then each is checked.
void MTLP0010::tax_situations() {
    LineEdit& e = b_.line;
    Text<1> one("1");
    // Only the PIS, COFINS and IPI situations are read here.
    Num<3, 4> deferral;
    Num<3, 2> tax_total;
    Text<2> pis = e.cst_pis, cofins = e.cst_cofins, ipi = e.cst_ipi, icms;
    Num<3> simples, ipi_framework;
    Text<8> benefit;
    Num<2> relief;
    Num<2, 7> st_rate;
    Num<3, 7> margin;
    Text<1> observation_group;
    Text<3> observation_code;
    pgms::call_tax_situation({
        .function = one,
        .fiscal_class = e.ncm,
        .fiscal_code = e.cfop,
        .deferral_percentage = deferral,
        .tax_total_percentage = tax_total,
        .pis_situation = pis,
        .cofins_situation = cofins,
        .ipi_situation = ipi,
        .icms_situation = icms,
        .simples_situation = simples,
        .ipi_framework = ipi_framework,
        .benefit_code = benefit,
        .relief_reason = relief,
        .substitution_rate = st_rate,
        .substitution_margin = margin,
        .observation_group = observation_group,
        .observation_code = observation_code,
        .result = result(),
        .tail = routine_tail(),
    });
    set_result(0);
    if (issued_by_supplier()) {
        e.cst_ipi = blank(proposed_cst_[0].view()) ? ipi : proposed_cst_[0];
        e.cst_pis = blank(proposed_cst_[1].view()) ? pis : proposed_cst_[1];
        e.cst_cofins = blank(proposed_cst_[2].view()) ? cofins : proposed_cst_[2];
        // The supplier's exit is our entry: the note keeps the entry
        // situations.
        entry_ipi_situation(e.cst_ipi);
        entry_pis_cofins_situation(e.cst_pis);
        entry_pis_cofins_situation(e.cst_cofins);
    }
    Text<100> d100;
    Text<80> d80;
    Text<20> t20;
    call(kPisCofinsSituation, e.cst_pis, d100, t20, result(), area_->database_type, env_, conn_);
    if (ok()) call(kPisCofinsSituation, e.cst_cofins, d100, t20, result(), area_->database_type, env_, conn_);
    if (ok()) call(kIpiSituation, e.cst_ipi, d80, t20, result(), area_->database_type, env_, conn_);
}

// The origin of the goods, the ICMS situation and, when set, the
// simplified regime's situation.
void MTLP0010::origin_and_situations() {
    LineEdit& e = b_.line;
    Text<80> d80;
    Text<100> d100;
    Text<20> t20;
    call(kOrigin, e.origin, d80, t20, result(), area_->database_type, env_, conn_);
    if (ok()) call(kIcmsSituation, e.icms_situation, d80, t20, result(), area_->database_type, env_, conn_);
    if (ok() && !zero(e.csosn.view())) {
        Text<1> one("1");
        call(kSimplifiedSituation, one, e.csosn, d100, t20, result(), area_->database_type, env_, conn_);
    }
}

// The fiscal code's group must be one of the company's three groups of
// entries (CHK00143's record: in the state, from another state, from
// abroad); with flag 10 "N" a group that does not fit where the
// supplier is only warns.
void MTLP0010::entry_groups() {
    const std::string_view in_state = record143_.class_code(1).view(),
                           other_state = record143_.class_code(2).view(), abroad = record143_.class_code(3).view();
    const std::string_view group = fiscal_.group.view();
    if (group != in_state && group != other_state && group != abroad)
        return set_result(messages::kFiscalCodeNotForEntries);
    if (!fiscal_.is(rule::kAnyRegion, 'N')) return;
    const bool same_country = b_.supplier_country.view() == company_country_.view();
    if (b_.supplier_state.view() == company_state_.view() && group != in_state)
        b_.warnings[2].set(Decimal(messages::kFiscalCodeNotInState));
    else if (same_country && b_.supplier_state.view() != company_state_.view() && group != other_state)
        b_.warnings[3].set(Decimal(messages::kFiscalCodeNotOutOfState));
    else if (!same_country && group != abroad)
        b_.warnings[4].set(Decimal(messages::kFiscalCodeNotAbroad));
}

// A blank application code takes the order's, or for a return the
// company's default (CHK00142's record), else the company's default;
// CHK00007 then checks it.
void MTLP0010::application_code(bool order) {
    LineEdit& e = b_.line;
    if (blank(e.application.view())) {
        if (order && !blank(order_application_.view())) e.application = order_application_;
        else if (return_invoice() || blank(proposed_application_.view()))
            e.application = record142_.default_application;
        else e.application = proposed_application_;
    }
    application_registered();
}

// "APLICACAO-NRMI": an application code typed is one of the register; a
// blank one is proposed by the line's checks.
void MTLP0010::line_application_check() {
    if (ok() && !blank(b_.line.application.view())) application_registered();
}

// CHK00007 "1": the line's application code, with the order's status
// behind it ("APLICAÇÃO ZZZ NÃO CADASTRADA").
void MTLP0010::application_registered() {
    Text<1> one("1");
    Text<55> description;
    pgms::call_application_status({.function = one, .application = b_.line.application,
                                   .description = description, .status = order_status_, .result = result(),
                                   .tail = routine_tail()});
    name_missing("APLICAÇÃO", b_.line.application.view(), true, messages::kApplicationNotFound);
}

// "NCM-NRMI", and the line's checks: an NCM on the line is a fiscal
// classification of the company and unit (GRLACLFI, through CHK00025 "1"
// without an item); a blank one is the item's.
void MTLP0010::line_ncm_check() {
    if (!ok() || blank(b_.line.ncm.view())) return;
    Text<1> one("1");
    Text<16> no_item;
    pgms::ItemFiscalAnswers answers;
    answers.tax_class = b_.line.ncm;
    pgms::call_item_fiscal(answers.call(one, no_item, result(), routine_tail()));
    if (!ok()) set_result(messages::kFiscalClassNotFound);
    name_missing("NCM", b_.line.ncm.view(), false, messages::kFiscalClassNotFound);
}

// "CFOP-NRMI": a fiscal code typed on the line is one of the register
// (CHK00165, as the line's checks read it); a blank one is settled by
// those checks.
void MTLP0010::line_cfop_check() {
    if (!ok() || blank(b_.line.cfop.view())) return;
    fiscal_lookup();
    name_missing("CFOP", b_.line.cfop.view(), false);
}

// PIS or COFINS from the goods value and the fiscal code's flags, with
// the company's rate (from CHK00096's record).
void MTLP0010::recompute(int tax, const TaxRules& rules, const Text<4>& company_rate_digits) {
    LineEdit& e = b_.line;
    const std::string_view digits = company_rate_digits.view();
    if (!fiscal_.is(rule::kReturn, 'N') || digits.find_first_not_of("0123456789") != std::string_view::npos ||
        zero(digits))
        return;
    Num<2, 2> company_rate;
    put_digits(company_rate, digits, DigitsCheck::as_given);
    Num<10, 2>& base = e.taxes[tax];
    Num<10, 2>& value = e.taxes[7 + tax];
    Num<2, 2>& rate = e.rates[tax];
    if (!fiscal_.flag(rules.applies)) {
        base.clear();
        value.clear();
        rate.clear();
        return;
    }
    rate = company_rate;
    Decimal amount = e.item_value.value();
    if (fiscal_.is(rules.icms_in_base, 'N')) amount = amount - e.taxes[10].value();
    if (fiscal_.flag(rules.ipi_in_base)) amount = amount + e.taxes[11].value();
    if (fiscal_.flag(rules.st_in_base)) amount = amount + e.taxes[9].value();
    base.set(divide(amount * fiscal_.share(rules.share).value(), Decimal(100), 2, Rounding::half_away_from_zero));
    value.set(divide(base.value() * rate.value(), Decimal(100), 2, Rounding::half_away_from_zero));
}

// CHK00149 "1": the order's header.
void MTLP0010::order_header() {
    LineEdit& e = b_.line;
    Text<1> one("1");
    pgms::NoteOrderCheckAnswers answers;
    pgms::NoteOrderCheckCall c = answers.call(one, e.order_type, e.order_number, result(), routine_tail());
    c.partner_type = order_supplier_type_;
    c.partner = order_supplier_;
    c.partner_cnpj = order_cnpj_;
    c.partner_cpf = order_cpf_;
    c.partner_kind = order_flag_;
    c.authorised_only = authorised_only_;
    c.application = order_application_;
    pgms::call_note_order_check(c);
}

// CHK00115 "4": the order line.
void MTLP0010::order_line() {
    LineEdit& e = b_.line;
    Text<1> four("4");
    // Replies the screen does not use.
    Num<10> number_6;
    Num<8> date;
    Text<2> code_17;
    Num<2> number_18, instalment;
    Num<2, 2> ipi_rate;
    Text<55> description;
    pgms::call_order_line({
        .function = four,
        .order_type = e.order_type,
        .order_number = e.order_number,
        .line = e.order_line,
        .item = order_item_,
        .number_6 = number_6,
        .revision = order_code2_,
        .person_code = order_application_,
        .unit = order_unit_,
        .factor = order_factor_,
        .currency = order_currency_,
        .unit_price = order_price_,
        .added_value_1 = order_adjustment_[0],
        .added_value_2 = order_adjustment_[1],
        .rate = ipi_rate,
        .date = date,
        .code_17 = code_17,
        .number_18 = number_18,
        .instalment = instalment,
        .person_status = order_status_,
        .description = description,
        .user_id = area_->user_id,
        .program = program_id_,
        .result = result(),
        .tail = routine_tail(),
    });
}

// CHK00078 "4": the instalment's dates and quantities, by the order's
// type, number, line and instalment.
void MTLP0010::instalment_quantities() {
    LineEdit& e = b_.line;
    Text<1> four("4");
    // The order's revision, buyer and buyer's name: this screen reads none.
    Num<2> revision;
    Text<2> buyer;
    Text<20> buyer_name;
    Num<8> registered, expected;
    Num<8, 3> third, open;
    pgms::call_instalment({
        .function = four,
        .order_type = e.order_type,
        .order_number = e.order_number,
        .revision = revision,
        .buyer = buyer,
        .buyer_name = buyer_name,
        .line = e.order_line,
        .item_unit = item_unit_,
        .order_unit = order_unit_,
        .factor = e.factor,
        .instalment = e.order_instalment,
        .dates = {registered, expected, instalment_date_},
        .ordered = ordered_,
        .received = received_,
        .third = third,
        .open = open,
        .result = result(),
        .tail = routine_tail(),
    });
}

// The line's fiscal code settled and read (CHK00165 "1"): for an
// invoice the supplier issued, its operation code in the company's
// entry form (5 to 1, 6 to 2, 7 to 3) when no code is set.
void MTLP0010::fiscal_code() {
    LineEdit& e = b_.line;
    const bool issued = issued_by_supplier();
    const bool was_blank = blank(e.cfop.view());
    if (issued && was_blank && !return_invoice() && !blank(proposed_cfop_.view())) {
        e.cfop = proposed_cfop_;
        return fiscal_lookup();
    }
    if (was_blank) e.cfop = e.supplier_cfop;
    if (issued && was_blank) {
        fiscal_lookup();
        if (ok()) {
            e.cfop = fiscal_.corresponding;
            fiscal_lookup();
            if (!ok()) set_result(messages::kCorrespondingFiscalCodeNotFound);
            return;
        }
        set_result(0);
        char& first = e.cfop.data()[0];
        if (first == '5') first = '1';
        else if (first == '6') first = '2';
        else if (first == '7') first = '3';
    }
    fiscal_lookup();
}

void MTLP0010::fiscal_lookup() {
    pgms::read_fiscal_code('1', b_.line.cfop, fiscal_, arg(result()), routine_tail());
    for (std::size_t k = 0; k < std::size(kRowFlags); ++k) b_.line.flags[k].data()[0] = fiscal_.raw(kRowFlags[k]);
}

}  // namespace erp::mtl::mtlp0010_local
