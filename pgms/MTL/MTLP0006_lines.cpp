// MTLP0006, the receiving-note screen: the line side. The current line is
// shown from its row of LINE-TABLE, its fields are checked against the item,
// the purchase order and its instalment, and the line save writes it.
#include "messages/0000.hpp"
#include "messages/0300.hpp"
#include "messages/0500.hpp"
#include "messages/1000.hpp"
#include "messages/1300.hpp"
#include "messages/1600.hpp"
#include "messages/1800.hpp"
#include "messages/record_not_found.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/MTL/MTLP0006_screen.hpp"

#include "pgms/common/application_call.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/common/item_stock_call.hpp"
#include "pgms/common/note_order_check_call.hpp"
#include "pgms/common/order_check_calls.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "runtime/fields/date.hpp"

namespace erp::mtl::mtlp0006_local {

// ================================================================ the line side

// The current line's row of LINE-TABLE; a LINE-NUMBER outside 001-200
// has none: "00597" and nothing is read or written.
LineEntry* MTLP0006::line_row() {
    const std::int64_t number = n().line_number.value().to_int64();
    if (number < 1 || number > static_cast<std::int64_t>(kLineRows)) {
        set_result(messages::kTooManyEntries);
        return nullptr;
    }
    return &n().line(static_cast<std::size_t>(number));
}

// Today as YYYYMMDD, from the date-and-time routine.
std::string MTLP0006::today() {
    ServerStamp now;
    routine(kDateTime, now);
    return std::string(now.date.view());
}

// The exchange rate of a currency at a date (YYYYMMDD).
Decimal MTLP0006::exchange_rate(Text<5>& currency, std::string_view date) {
    Num<8> when;
    put_digits(when, date, DigitsCheck::as_given);
    Num<5, 4> rate;
    call(kExchangeRate, currency, when, rate, area_->database_type, env_, conn_);
    return rate.value();
}

// "LINHAS-NRM": the current line cleared, on line 1.
void MTLP0006::start_lines() {
    if (!ok()) return;
    CurrentLine& l = ln();
    put_digits(n().line_number, "001");
    put_digits(l.chosen_line, "001");
    // The line area starts with no line current: a new line left unsaved
    // before is not offered again on line 001, which may be taken.
    l.line_mode.clear();
    l.line_kind.clear();
    l.icms_origin.clear();
    n().po_type.clear();
    l.item_code.clear();
    l.item_description.clear();
    l.item_unit.clear();
    l.item_revision.clear();
    l.icms_taxation.clear();
    l.fiscal_class.clear();
    l.ipi_situation.clear();
    l.pis_situation.clear();
    l.cofins_situation.clear();
    n().line_application.clear();
    n().application_status.clear();
    n().line_project.clear();
    l.inspection_number.clear();
    n().po_number.clear();
    n().po_line.clear();
    n().po_instalment.clear();
    l.quotation_date.clear();
    l.confirmation_date.clear();
    l.conversion_factor.clear();
    l.received_qty.clear();
    l.gross_qty.clear();
    l.confirmed_qty.clear();
    l.unit_price.clear();
    l.item_value.clear();
    l.invoice_line_ref.clear();
    l.posting_number.set("0000000000");
    clear_line_taxes();
}

// Items 73 to 90: the line's bases, values and rates.
void MTLP0006::clear_line_taxes() {
    for (Num<10, 2>* a : {&n().line_base_pis, &n().line_base_cofins, &n().line_base_subt, &n().line_base_ipi,
                          &n().line_base_iss, &n().line_base_icm, &n().line_value_pis, &n().line_value_cofins,
                          &n().line_value_subt, &n().line_value_ipi, &n().line_value_iss, &n().line_value_icm})
        a->clear();
    for (Num<2, 2>* r : {&n().line_rate_pis, &n().line_rate_cofins, &n().line_rate_subt, &n().line_rate_ipi,
                         &n().line_rate_iss, &n().line_rate_icm})
        r->clear();
}

// A new line's number: its own while its row is free, else the first free
// row after the last line, else the first free row; unchanged when all 200
// are taken (the row then refuses).
void MTLP0006::new_line_number() {
    const auto free_row = [&](std::size_t row) { return !n().line(row).note_line(); };
    const std::int64_t number = n().line_number.value().to_int64();
    if (number >= 1 && number <= static_cast<std::int64_t>(kLineRows) && free_row(static_cast<std::size_t>(number)))
        return;
    std::size_t last = 0;
    for (std::size_t row = 1; row <= kLineRows; ++row)
        if (!free_row(row)) last = row;
    for (std::size_t row = last + 1; row <= kLineRows; ++row)
        if (free_row(row)) return n().line_number.set(Decimal(static_cast<std::int64_t>(row)));
    for (std::size_t row = 1; row <= kLineRows; ++row)
        if (free_row(row)) return n().line_number.set(Decimal(static_cast<std::int64_t>(row)));
}

// "MONTA-NRM": line LINE-NUMBER from its row; a new line first takes a
// free number. A stored line whose row and reader columns were read is
// remembered as shown even when a later check of the line refuses, so that
// saving it unchanged writes nothing.
void MTLP0006::show_line() {
    shown_line_.clear();
    shown_image_.clear();
    bool line_read = false;
    show_line_steps(line_read);
    if (line_read) remember_shown_line();
}

void MTLP0006::show_line_steps(bool& line_read) {
    if (!ok()) return;
    if (new_line()) new_line_number();
    LineEntry* e = line_row();
    if (!e) return;
    CurrentLine& l = ln();
    l.item_code = e->row_item_code;
    l.item_revision = e->row_item_revision;
    l.quotation_date = e->row_quotation_date;
    l.conversion_factor = e->row_conversion_factor;
    l.received_qty = e->row_qty_received;
    l.gross_qty = e->row_qty_gross;
    l.confirmed_qty = e->row_qty_accepted;
    l.confirmation_date = e->row_check_date;
    l.item_value = e->row_material_value;
    l.saved_item_value = e->row_material_value;
    l.invoice_line_ref = e->row_nf_ab_line;
    l.posting_number.set(e->row_posting_number.view());
    l.icms_origin = e->row_origin_code;
    l.icms_taxation = e->row_tax_code;
    l.fiscal_class = e->row_nbmsh;
    l.ipi_situation = e->row_ipi_situation;
    l.pis_situation = e->row_pis_situation;
    l.cofins_situation = e->row_cofins_situation;
    if (new_line()) {
        l.line_kind = l.chosen_line_kind();
        n().po_type = l.chosen_order_type();
        l.unit_price.clear();
        if (!order_line_kind()) {
            n().po_number = e->row_po_number;
            n().po_line = e->row_po_line;
            n().po_instalment = e->row_po_instalment;
        }
    } else {
        if (!l.received_qty.value().is_zero())
            l.unit_price.set(divide(l.item_value.value(), l.received_qty.value(), 4,
                                    Rounding::half_away_from_zero));
        // The row keeps the value, not the unit price: a price typed and
        // saved on this screen comes back as typed while the line still
        // holds the quantity and value it was saved with (12,3456, not the
        // 12,3460 the rounded value gives).
        const auto typed = typed_prices_.find(typed_price_key());
        if (typed != typed_prices_.end() && typed->second.value == l.item_value.view() &&
            typed->second.quantity == l.received_qty.view())
            l.unit_price.set(typed->second.price);
        l.line_kind = e->row_line_type;
        n().po_type = e->row_po_type;
        n().po_number = e->row_po_number;
        n().po_line = e->row_po_line;
        n().po_instalment = e->row_po_instalment;
        f().fiscal_code = e->row_fiscal_code;
    }
    if (!new_line()) {
        read("LINHA-NRM");
        line_read = ok();
        if (ok()) line_freight_read(n().line_number);
    } else {
        // A new line shows nothing of the line shown before: no item, so no
        // description or unit either.
        l.item_description.clear();
        l.item_unit.clear();
        l.freight.clear();
        n().line_material_cost.clear();
        n().line_material_weight.clear();
        clear_line_taxes();
    }
    if (!ok()) return;
    if (!new_line()) {
        // A stored line whose item or fiscal code the register no longer
        // holds says which.
        const std::string line_words = "LINHA " + std::string(n().line_number.view()) + ": ";
        item_read();
        if (result_is(result(), messages::kItemNotFound))
            set_result(messages::kItemNotFound,
                       line_words + "ITEM " + latin1_to_utf8(l.item_code.trimmed()) + " NÃO CADASTRADO");
        if (ok()) {
            taxes_.read_settings();
            if (result_is(result(), messages::kRecordNotFound))
                set_result(messages::kRecordNotFound,
                           line_words + "CFOP " + latin1_to_utf8(f().fiscal_code.trimmed()) + " NÃO CADASTRADO");
        }
        if (!ok()) return;
    }
    work_.loaded_flag5.data()[0] = work_.settings.raw(rule::kReturn);
    work_.loaded_flag13.data()[0] = work_.settings.raw(rule::kMovesStock);
    l.returned_qty.clear();
    l.returned_value.clear();
    if (!new_line()) {
        Text<1> two("2");
        Num<2> w2;
        Text<10> w10;
        Text<15> w15;
        SNum<8, 3> signed_qty;
        Num<8> w8;
        Num<5> w5;
        routine(kLineLedger, two, n().nrm_number, n().line_number, f().generated_type, f().generated_number, w2,
                l.item_code, w10, w15, signed_qty, l.returned_qty, l.returned_value, w8, w5, result());
        set_result(0);
    }
    if (new_line() && !order_line_kind()) supplier_flag();
    if (!ok()) return;
    if (order_line_kind() && loaded_line()) {
        order_line_call();
        if (!ok()) return;
        l.order_unit_price.set(order_price_sum());
        instalment_call();
        if (!ok()) return;
        instalment_in_stock_units();
        if (foreign_order()) {
            const std::string date = n().import_order() ? dmy_to_ymd(l.quotation_date.view())
                                                               : dmy_to_ymd(n().instalment_contract_date.view());
            l.order_unit_price.set((l.order_unit_price.value() * exchange_rate(work_.order_currency, date))
                                       .rounded(2));
        }
    }
    if (new_line()) {
        l.inspection_number.clear();
        for (auto& q : l.inspection_qty) q.clear();
    } else {
        l.inspection_number.clear();
        inspection_read('6');
        set_result(0);
    }
    if (existing_line() && l.references_invoice_line()) other_party_goods('9', l.invoice_line_ref);
    if (ok() && existing_line() && l.inspected()) inspection_lock();
}

// The stored line as shown (or as just written), which a save of it
// compares with.
void MTLP0006::remember_shown_line() {
    shown_line_.clear();
    shown_image_.clear();
    if (new_line()) return;
    shown_line_ = std::string(n().line_number.view());
    shown_image_ = line_image();
    shown_quantity_ = std::string(ln().received_qty.view());
    shown_price_ = std::string(ln().unit_price.view());
}

// The tax and totals events. "CALCULA-ITEM" on a stored line whose quantity
// and unit price are still those it was shown with computes its taxes from
// its stored value: the price shown is the value over the quantity rounded
// to 4 decimals, and the quantity times it would move the value by cents
// the user never typed (1000 at 1234,57 shows 1,2346, which gives 1234,60).
void MTLP0006::tax_event() {
    const std::string_view name = event().trimmed();
    const bool as_shown = name == "CALCULA-ITEM" && loaded_line() && shown_line_ == n().line_number.view() &&
                          shown_quantity_ == ln().received_qty.view() && shown_price_ == ln().unit_price.view();
    taxes_.run(as_shown ? std::string_view("INTEGRA-ITEM") : name);
}

// Items 101 to 103 in stock units (cut to 3 decimals) and the open
// quantity from them.
void MTLP0006::instalment_in_stock_units() {
    const Decimal factor = ln().conversion_factor.value();
    for (Num<8, 3>* q : {&n().instalment_ordered_qty, &n().instalment_received_qty, &n().instalment_accepted_qty})
        q->set(q->value() * factor);
    n().instalment_open_qty.set(
        zero_floor(n().instalment_ordered_qty.value() - n().instalment_received_qty.value()));
}

// "QTD-BRUTA-NRM".
void MTLP0006::gross_quantity() {
    if (!ok()) return;
    if (ln().gross_qty.value().is_zero() && work_.settings.flag(rule::kMovesStock)) set_result(messages::kReceivedQuantityZero);
}

// "QTD-REC-NRM".
void MTLP0006::received_quantity() {
    if (!ok()) return;
    CurrentLine& l = ln();
    const Decimal received = l.received_qty.value();
    if (received.is_zero()) return set_result(messages::kReceivedQuantityZero);
    if (received < l.confirmed_qty.value()) return set_result(messages::kQuantityBelowConfirmed);
    LineEntry* e = nullptr;
    if (!new_line()) {
        e = line_row();
        if (!e) return;
        const Decimal returned = l.returned_qty.value();
        if (!returned.is_zero() && returned != received) return set_result(messages::kReceivedDiffersFromReturn);
        if (received != e->row_qty_received.value() &&
            (received < l.inspection_qty[0].value() ||
             l.inspection_qty[1].value() + l.inspection_qty[2].value() > received))
            return set_result(messages::kReceivedBelowInspected);
    }
    if (order_line_kind()) {
        Decimal limit = n().instalment_open_qty.value();
        if (e) limit += e->row_qty_received.value();
        if (received > limit && !limit.is_zero() &&
            received > limit + divide(limit * l.over_delivery_pct.value(), Decimal(100), 9))
            set_result(messages::kReceivedAboveOrdered);
    }
}

// "VALOR-UNIT-NRM".
void MTLP0006::unit_price() {
    if (!ok()) return;
    if (ln().unit_price.value().is_zero()) return set_result(messages::kUnitValueZero);
    if (order_line_kind() && work_.header.price_held_on_note_price() && price_differs())
        set_result(messages::kValueDiffersFromOrder);
}

// "VALOR-UNIT-OC".
void MTLP0006::unit_price_order() {
    if (!ok()) return;
    if (order_line_kind() && work_.header.price_held_on_order_price() && price_differs())
        set_result(messages::kValueDiffersFromOrder);
}

// "DATA-COTA-NRM" and "DATA-COTA-NRM1".
void MTLP0006::quotation_date() {
    if (!ok()) return;
    call(kDateCheck, ln().quotation_date, result());
    if (!ok()) set_result(messages::kInvalidQuotationDate);
}

// "CLASS-FISCAL": the class of the order line's item (CHK00025 "1": the
// item's registered class when it has one, else the class typed), which
// must then be one of the unit's fiscal classifications.
void MTLP0006::fiscal_class() {
    if (!ok()) return;
    item_taxes('1', work_.order_item_code, ln().fiscal_class);
    if (ok() && !class_registered()) set_result(messages::kFiscalClassNotFound, class_missing_words());
}

// Whether the line's class is one of the fiscal classifications of the
// company and unit (GRLACLFI, through CHK00025 "1" without an item); a
// blank class names none and is left to the item's checks. The answer of
// the read is left in RESULT-CODE.
bool MTLP0006::class_registered() {
    if (ln().fiscal_class.trimmed().empty()) return true;
    Text<1> one("1");
    Text<16> no_item;
    pgms::ItemFiscalAnswers answers;
    answers.tax_class = ln().fiscal_class;
    pgms::call_item_fiscal(answers.call(one, no_item, result(), routine_tail()));
    return ok();
}

// "CLASSIFICAÇÃO FISCAL 99999999 NÃO CADASTRADA": the line's class the
// register does not hold.
std::string MTLP0006::class_missing_words() {
    return "CLASSIFICAÇÃO FISCAL " + latin1_to_utf8(ln().fiscal_class.trimmed()) + " NÃO CADASTRADA";
}

// "APLICACAO".
void MTLP0006::application() {
    if (!ok()) return;
    Text<1> one("1");
    Text<55> description;
    pgms::call_application_status({.function = one, .application = n().line_application,
                                   .description = description, .status = n().application_status,
                                   .result = result(), .tail = routine_tail()});
}

// "DEVOLUCAO": a return line, new or without returns yet.
void MTLP0006::return_check() {
    if (!ok()) return;
    if (!work_.settings.flag(rule::kReturn) || !work_.settings.flag(rule::kNeedsValue)) return;
    if (!new_line() && !ln().returned_qty.value().is_zero()) return;
    Text<1> two("2");
    Num<10, 2> a1, a2, a3;
    routine(kReturnCheck, two, n().nrm_number, n().supplier_type, n().supplier_code, n().line_number,
            ln().item_code, a1, a2, a3, ln().received_qty, result());
}

// CHK00025 with a function code: "1" checks a class, "3" gives the
// item's IPI rate and substitution flag.
void MTLP0006::item_taxes(char function, Text<16>& item, Text<15>& fiscal_class) {
    Text<1> fn(std::string_view(&function, 1));
    // The IPI rate, the substitution flag and the class come back into the
    // screen's own fields.
    pgms::ItemFiscalAnswers answers;
    pgms::ItemFiscalCall c = answers.call(fn, item, result(), routine_tail());
    c.ipi_rate = work_.item_ipi_rate;
    c.substitution = work_.item_st_flag;
    c.classification = fiscal_class;
    pgms::call_item_fiscal(c);
}

void MTLP0006::read_item_data(Text<55>& description, Text<4>& unit, Text<2>& type, Text<2>& revision,
                              Num<8, 3>& quantity) {
    Text<1> four("4");
    Text<1> t1a, t1b;
    Num<8> d8;
    Text<15> t15;
    routine(kItem, four, ln().item_code, description, unit, type, revision, t1a, t1b, d8, t15, quantity, result());
}

// The item read: description, unit and type, flags, over-delivery,
// fiscal class and origin, service flag, each while "00000"; then its
// IPI rate and substitution flag, whose failure is cleared.
void MTLP0006::item_read() {
    CurrentLine& l = ln();
    if (ok()) read_item_data(l.item_description, l.item_unit, work_.item_type, work_.item_revision, work_.item_quantity);
    if (ok()) {
        Text<1> two("2");
        routine(kItemFlags, two, l.item_code, work_.item_flags[0], work_.item_flags[1], result());
    }
    if (ok()) {
        Text<1> two("2");
        l.over_delivery_pct.clear();
        pgms::call_over_delivery({.function = two, .item = l.item_code, .over_delivery = l.over_delivery_pct,
                                  .result = result(), .tail = routine_tail()});
    }
    if (ok()) {
        Text<1> three("3");
        routine(kItemFiscal, three, l.item_code, work_.item_fiscal_class, work_.item_origin, f().item_st_code,
                result());
    }
    if (ok()) {
        Text<1> one("1");
        routine(kService, one, f().item_st_code, l.item_service_flag, result());
    }
    if (ok()) {
        Text<15> fiscal_class;
        item_taxes('3', l.item_code, fiscal_class);
        set_result(0);
    }
}

// CHK00115 "4": the order line.
void MTLP0006::order_line_call() {
    Text<1> four("4");
    // Replies the screen does not use.
    Num<10> number_6;
    Num<8> date;
    Text<2> code_17;
    Num<2> number_18, instalment;
    Text<8> id(kMtlp0006Spec.program_id);
    pgms::call_order_line({
        .function = four,
        .order_type = n().po_type,
        .order_number = n().po_number,
        .line = n().po_line,
        .item = work_.order_item_code,
        .number_6 = number_6,
        .revision = work_.order_revision,
        .person_code = work_.order_application,
        .unit = work_.order_unit,
        .factor = ln().conversion_factor,
        .currency = work_.order_currency,
        .unit_price = work_.order_price,
        .added_value_1 = work_.order_adjustment[0],
        .added_value_2 = work_.order_adjustment[1],
        .rate = work_.order_ipi_rate,
        .date = date,
        .code_17 = code_17,
        .number_18 = number_18,
        .instalment = instalment,
        .person_status = work_.order_application_status,
        .description = work_.order_description,
        .user_id = area_->user_id,
        .program = id,
        .result = result(),
        .tail = routine_tail(),
    });
}

Decimal MTLP0006::order_price_sum() {
    return work_.order_price.value() + work_.order_adjustment[0].value() + work_.order_adjustment[1].value();
}

// CHK00078 "1": the instalment's dates and quantities.
void MTLP0006::instalment_call() {
    Text<1> one("1");
    // The order's revision, buyer and buyer's name, the second unit and the
    // factor go in blank and zero; only the contract date and the three
    // quantities are read.
    Num<2> revision;
    Text<2> buyer;
    Text<20> buyer_name;
    Text<4> unit;
    Num<8, 7> factor;
    Num<8> registered, expected;
    Num<8, 3> open;
    pgms::call_instalment({
        .function = one,
        .order_type = n().po_type,
        .order_number = n().po_number,
        .revision = revision,
        .buyer = buyer,
        .buyer_name = buyer_name,
        .line = n().po_line,
        .item_unit = work_.order_unit,
        .order_unit = unit,
        .factor = factor,
        .instalment = n().po_instalment,
        .dates = {registered, expected, n().instalment_contract_date},
        .ordered = n().instalment_ordered_qty,
        .received = n().instalment_received_qty,
        .third = n().instalment_accepted_qty,
        .open = open,
        .result = result(),
        .tail = routine_tail(),
    });
}

// CHK00084 "4": the ICMS rate from the supplier's state, its first four
// digits kept; its failure is cleared.
void MTLP0006::state_rate() {
    Text<1> four("4");
    Num<2, 7> rate, second, r3, r4, r5;
    Text<45> t45;
    Text<15> t15;
    Text<1> t1;
    routine(kStateRate, four, n().supplier_state, f().company_state, ln().icms_origin, rate, second, t45, t15,
            r3, r4, r5, t1, result());
    set_result(0);
    work_.header.state_icms_rate.set(rate.value());
}

// The substitution rate of a priced line: the first four digits of the
// reference rate.
void MTLP0006::substitution_rate() {
    if (taxes_.substitution_applies()) n().line_rate_subt.set(work_.st_reference_rate.value());
}

// The proposal of a new line: fiscal code and situations (CHK00067 "0")
// with their settings, then the taxation code; failures cleared.
void MTLP0006::proposal() {
    note_lines_check('0');
    if (ok()) taxes_.read_settings();
    set_result(0);
    taxes_.propose();
    set_result(0);
}

// "NUMERO-OCS": the order and its supplier.
void MTLP0006::order_number() {
    if (!ok()) return;
    Text<1> one("1");
    pgms::NoteOrderCheckAnswers order;
    pgms::call_note_order_check(order.call(one, n().po_type, n().po_number, result(), routine_tail()));
    if (!ok()) return;
    call(kSameSupplier, n().supplier_type, n().supplier_code, n().supplier_cnpj, n().supplier_cpf,
         n().supplier_cnpj_cpf, order.partner_type, order.partner, order.partner_cnpj, order.partner_cpf,
         order.partner_kind, result(), area_->database_type, env_, conn_);
}

// "LINHA-OC": the order line, its item and the proposal.
void MTLP0006::order_line() {
    if (!ok()) return;
    CurrentLine& l = ln();
    order_line_call();
    if (!ok()) return;
    l.item_code = work_.order_item_code;
    l.item_revision = work_.order_revision;
    n().line_application = work_.order_application;
    l.item_unit = work_.order_unit;
    n().application_status = work_.order_application_status;
    l.item_description = work_.order_description;
    n().line_rate_ipi = work_.order_ipi_rate;
    l.unit_price.set(order_price_sum());
    l.order_unit_price.set(order_price_sum());
    item_read();
    if (!ok()) return;
    l.fiscal_class = work_.item_fiscal_class;
    n().line_rate_ipi = work_.item_ipi_rate;
    l.icms_origin = work_.item_origin;
    state_rate();
    proposal();
}

// "PARCELA-OC": the instalment, its delivery window and quantities.
void MTLP0006::instalment() {
    if (!ok()) return;
    read("PARCELA-OC");
    if (!ok()) return;
    delivery_window();
    if (!ok()) return;
    n().line_project = n().instalment_project;
    ln().quotation_date = n().instalment_contract_date;
    instalment_in_stock_units();
    ln().received_qty = n().instalment_open_qty;
    ln().gross_qty = n().instalment_open_qty;
}

// The day number of a date YYYYMMDD.
std::int64_t MTLP0006::day_number(std::string_view date) {
    Num<8> d;
    put_digits(d, date, DigitsCheck::as_given);
    Text<4> out;
    call(kDayNumber, d, out);
    const auto* u = reinterpret_cast<const unsigned char*>(out.data());
    return (std::int64_t{u[0]} << 24) | (std::int64_t{u[1]} << 16) | (std::int64_t{u[2]} << 8) | u[3];
}

void MTLP0006::delivery_window() {
    const std::string now = today();
    const std::string due = dmy_to_ymd(n().instalment_contract_date.view());
    const std::int64_t early = work_.header.days_early.value().to_int64();
    const std::int64_t late = work_.header.days_late.value().to_int64();
    if (now == due || (early == 0 && late == 0)) return;
    const std::int64_t days = day_number(due) - day_number(now);
    if (days > early && early != 0) return set_result(messages::kOrderDeliveryTooEarly);
    if (-days > late && late != 0) set_result(messages::kOrderDeliveryTooLate);
}

// "INICIALIZA-NRM": the order locked, the line priced and taxed.
void MTLP0006::price_order_line() {
    if (!ok()) return;
    CurrentLine& l = ln();
    Text<1> one("1"), m("M");
    Text<8> id(kMtlp0006Spec.program_id), table("SUPAOCCD");
    Text<80> key(std::string(n().po_type.view()) + std::string(n().po_number.view()));
    routine(kLock, one, m, area_->user_id, id, table, key, result());
    if (!ok()) return set_result(messages::kPurchaseOrderInUse);
    if (foreign_order()) {
        const Decimal rate = exchange_rate(work_.order_currency, dmy_to_ymd(l.quotation_date.view()));
        l.unit_price.set((l.unit_price.value() * rate).rounded(4));
    }
    n().line_rate_pis = work_.header.company_pis_rate;
    n().line_rate_cofins = work_.header.company_cofins_rate;
    n().line_rate_icm = work_.header.state_icms_rate;
    l.item_value.set((l.unit_price.value() * l.received_qty.value()).rounded(2));
    l.order_unit_price.set(l.unit_price.value());
    substitution_rate();
    taxes_.calculate_item();
}

// "CODIGO-ITEM": a line for an item without order.
void MTLP0006::item_without_order() {
    if (!ok()) return;
    CurrentLine& l = ln();
    // The description and unit are the code's: a code cleared or not found
    // shows none of the item typed before.
    l.item_description.clear();
    l.item_unit.clear();
    item_read();
    if (!ok()) return;
    l.item_revision = work_.item_revision;
    l.fiscal_class = work_.item_fiscal_class;
    n().line_rate_ipi = work_.item_ipi_rate;
    l.icms_origin = work_.item_origin;
    Text<1> one("1"), three("3");
    call(kItemTypeCheck, one, n().invoice_type_issuer, work_.item_type, result(), area_->database_type, env_,
         conn_);
    if (ok())
        call(kItemFlagsCheck, three, n().invoice_type_payables, work_.item_flags[0], work_.item_flags[1],
             result(), area_->database_type, env_, conn_);
    if (!ok()) return;
    state_rate();
    n().line_rate_icm = work_.header.state_icms_rate;
    n().line_rate_pis = work_.header.company_pis_rate;
    n().line_rate_cofins = work_.header.company_cofins_rate;
    l.quotation_date = n().nrm_arrival_date;
    n().po_type.clear();
    n().line_project.clear();
    l.conversion_factor.set(Decimal(1));
    n().po_number.clear();
    n().po_line.clear();
    n().po_instalment.clear();
    for (Num<8, 3>* q : {&l.received_qty, &l.confirmed_qty, &l.gross_qty}) q->clear();
    l.confirmation_date.clear();
    l.item_value.clear();
    l.unit_price.clear();
    l.invoice_line_ref.clear();
    l.posting_number.set("0000000000");
    l.freight.clear();
    proposal();
    substitution_rate();
}

// ---------------------------------------------------------------- line save

int MTLP0006::line_insert() {
    CurrentLine& l = ln();
    std::array<ArgView, 78> a = {
        arg(n().nrm_number), arg(n().line_number), arg(l.line_kind), arg(n().po_type), arg(n().po_number),
        arg(n().po_line), arg(n().po_instalment), flag_arg(rule::kWriterFlag7), flag_arg(rule::kWriterFlag8), flag_arg(rule::kWriterFlag6), arg(f().fiscal_code),
        arg(l.icms_origin), arg(l.icms_taxation), arg(l.fiscal_class), arg(l.ipi_situation), arg(l.pis_situation),
        arg(l.cofins_situation), flag_arg(rule::kStBaseNoIpi), flag_arg(rule::kWriterFlag39), flag_arg(rule::kWriterFlag44), flag_arg(rule::kWriterFlag25), flag_arg(rule::kWriterFlag34),
        arg(n().line_application), arg(n().line_project), arg(l.item_code), arg(l.item_revision),
        arg(l.received_qty), arg(l.gross_qty), arg(l.conversion_factor), arg(l.item_value),
        arg(n().line_material_weight), arg(work_.item_quantity), arg(n().line_base_pis), arg(n().line_base_cofins),
        arg(n().line_base_subt), arg(n().line_base_ipi), arg(n().line_base_iss), arg(n().line_base_icm),
        arg(n().line_value_pis), arg(n().line_value_cofins), arg(n().line_value_subt), arg(n().line_value_icm),
        arg(n().line_value_ipi), arg(n().line_value_iss), arg(n().line_rate_pis), arg(n().line_rate_cofins),
        arg(n().line_rate_subt), arg(n().line_rate_icm), arg(n().line_rate_ipi), arg(n().line_rate_iss),
        arg(n().nrm_arrival_date), arg(n().nrm_arrival_time), arg(l.quotation_date), arg(n().supplier_type),
        arg(n().supplier_code), arg(n().supplier_invoice_number), flag_arg(rule::kMovesStock), flag_arg(rule::kReturn),
        arg(l.item_service_flag), arg(l.inspection_number), flag_arg(rule::kWriterFlag16), arg(l.invoice_line_ref),
        arg(n().nrm_issue_date), arg(area_->user_id), arg(n().nrm_line_count), part(heading_code_, 18, 1),
        part(unit_record103_, 32, 1), part(unit_record103_, 40, 2), arg(n().invoice_type_document),
        part(unit_parameters_, 85, 1), part(unit_parameters_, 77, 1), arg(f().company_state), arg(result()),
        arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_};
    return Registry::instance().call(kLineInsert, Args(a.data(), a.size()));
}

std::array<ArgView, 79> MTLP0006::line_update_args(Num<8, 3>& previous) {
    CurrentLine& l = ln();
    return {
        arg(n().nrm_number), arg(n().line_number), arg(l.line_kind), arg(n().po_type), arg(n().po_number),
        arg(n().po_line), arg(n().po_instalment), flag_arg(rule::kWriterFlag7), flag_arg(rule::kWriterFlag8), flag_arg(rule::kWriterFlag6), arg(f().fiscal_code),
        arg(l.icms_origin), arg(l.icms_taxation), arg(l.fiscal_class), arg(l.ipi_situation), arg(l.pis_situation),
        arg(l.cofins_situation), flag_arg(rule::kStBaseNoIpi), flag_arg(rule::kWriterFlag39), flag_arg(rule::kWriterFlag44), flag_arg(rule::kWriterFlag25), flag_arg(rule::kWriterFlag34),
        arg(n().line_application), arg(n().line_project), arg(l.item_code), arg(l.received_qty), arg(previous),
        arg(l.gross_qty), arg(l.conversion_factor), arg(l.item_value), arg(n().line_material_cost),
        arg(n().line_material_weight), arg(work_.item_quantity), arg(n().line_base_pis), arg(n().line_base_cofins),
        arg(n().line_base_subt), arg(n().line_base_ipi), arg(n().line_base_iss), arg(n().line_base_icm),
        arg(n().line_value_pis), arg(n().line_value_cofins), arg(n().line_value_subt), arg(n().line_value_icm),
        arg(n().line_value_ipi), arg(n().line_value_iss), arg(n().line_rate_pis), arg(n().line_rate_cofins),
        arg(n().line_rate_subt), arg(n().line_rate_icm), arg(n().line_rate_ipi), arg(n().line_rate_iss),
        arg(n().nrm_arrival_date), arg(l.quotation_date), arg(n().supplier_type), arg(n().supplier_code),
        arg(n().supplier_invoice_number), flag_arg(rule::kMovesStock), flag_arg(rule::kReturn), arg(work_.loaded_flag5),
        arg(l.item_service_flag), arg(l.inspection_number), flag_arg(rule::kWriterFlag16), arg(l.invoice_line_ref),
        arg(n().nrm_issue_date), arg(area_->user_id), arg(n().nrm_line_count), part(heading_code_, 18, 1),
        part(unit_record103_, 32, 1), part(unit_record103_, 40, 2), arg(n().invoice_type_document),
        part(unit_parameters_, 85, 1), part(unit_parameters_, 77, 1), arg(f().company_state), arg(result()),
        arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_};
}

int MTLP0006::line_update(Num<8, 3>& previous) {
    const std::array<ArgView, 79> a = line_update_args(previous);
    return Registry::instance().call(kLineUpdate, Args(a.data(), a.size()));
}

// What a change of the current line would write (every argument of its
// update but the answer): the same before and after, nothing changed.
std::string MTLP0006::line_image() {
    LineEntry* e = line_row();
    if (!e) return {};
    Num<8, 3> previous = e->row_qty_received;
    std::string image;
    for (const ArgView& v : line_update_args(previous))
        if (v.data != result().data()) image.append(v.data, v.size);
    return image;
}

int MTLP0006::line_delete() {
    CurrentLine& l = ln();
    Text<1> one("1");
    std::array<ArgView, 24> a = {
        arg(one), arg(n().nrm_number), arg(n().supplier_type), arg(n().supplier_code),
        arg(n().supplier_invoice_number), arg(l.invoice_line_ref), arg(l.posting_number), arg(f().fiscal_code),
        arg(n().line_number), arg(l.line_kind), arg(l.item_code), arg(n().po_type), arg(n().po_number),
        arg(n().po_line), arg(n().po_instalment), arg(l.received_qty), arg(l.conversion_factor),
        arg(n().nrm_line_count), part(unit_parameters_, 77, 1), arg(area_->company), arg(area_->unit),
        arg(area_->database_type), env_, conn_};
    return Registry::instance().call(kLineDelete, Args(a.data(), a.size()));
}

// "WIN6-MTLP0006": the current line inserted, updated or deleted with
// its observation lines, in one transaction; only a committed write
// reaches LINE-TABLE.
void MTLP0006::line_save() {
    f().line_markers.clear();
    const char mode = ln().line_mode.data()[0];
    if (mode != 'I' && mode != 'A' && mode != 'E') return save([] { return 0; });
    if (!holds_note(false)) return;
    LineEntry* e = line_row();
    if (!e) return;
    const std::string line_words = "LINHA " + std::string(n().line_number.view()) + " DA " + note_words();
    if (mode != 'E' && line_refused(mode, *e, line_words)) return;
    // A line's delete is asked once; declined, the line stays.
    if (mode == 'E' && !confirm_delete(frame::unconfirmed_words(line_words, "A"))) return;
    Num<8, 3> previous = e->row_qty_received;
    // A stored line saved as it was shown is not written again (its
    // observations may still be).
    const bool unchanged = mode == 'A' && shown_line_ == n().line_number.view() && line_image() == shown_image_;
    // A line that is written has its class checked again: one the register
    // does not hold is never stored.
    if (mode != 'E' && !unchanged) {
        set_result(0);
        if (!class_registered()) {
            set_result(messages::kFiscalClassNotFound, line_words + " NÃO GRAVADA: " + class_missing_words());
            refusal_about(ln().fiscal_class.view());
            return;
        }
        if (!line_codes_registered(line_words)) return;
    }
    const bool stored = db::run_save(context(), [&] {
        set_result(0);  // the writer's answer, not a message left before the save
        const int rc = mode == 'I'   ? line_insert()
                       : mode == 'A' ? (unchanged ? 0 : line_update(previous))
                                     : line_delete();
        if (rc != 0) return rc;
        if (!ok()) return 1;
        return line_observation_editor(mode);
    });
    if (!stored) {
        if (ok())
            set_result(messages::kRecordNotFound, line_words + " NÃO GRAVADA: O BANCO DE DADOS RECUSOU A GRAVAÇÃO");
        else if (result_is(result(), messages::kRecordNotFound)) name_in_message(line_words + " NÃO GRAVADA", {});
        return;
    }
    if (unchanged && !(f().opens_line_observation() && f().line_observation_changed())) {
        say(line_words + " SEM ALTERAÇÕES");
        return;
    }
    say(frame::saved_words(line_words, mode, "A"));
    f().lines_written.set("S");
    if (mode == 'E')
        typed_prices_.erase(typed_price_key());
    else
        typed_prices_[typed_price_key()] = {ln().unit_price.value(), std::string(ln().item_value.view()),
                                            std::string(ln().received_qty.view())};
    // The write spread the note's freight again: the saved line's share
    // and the note's total shown as stored.
    if (mode != 'E') line_freight_read(n().line_number);
    if (ok()) refresh_totals();
    keep_line_table(mode, *e);
    if (mode == 'A') remember_shown_line();
}

// The note and line a typed unit price is kept for.
std::string MTLP0006::typed_price_key() {
    return std::string(n().nrm_number.view()) + "/" + std::string(n().line_number.view());
}

// What a line save re-checks before it writes: a new line on a number the
// note already has, a line without an item or without a received quantity
// is refused in words, and nothing is written.
bool MTLP0006::line_refused(char mode, const LineEntry& e, const std::string& line_words) {
    if (mode == 'I' && e.note_line()) {
        set_result(messages::kRecordNotFound, line_words + " JÁ EXISTE");
        return true;
    }
    if (ln().item_code.trimmed().empty()) {
        set_result(messages::kItemNotFound, line_words + " NÃO GRAVADA: ITEM NÃO INFORMADO");
        return true;
    }
    if (ln().received_qty.value().is_zero()) {
        set_result(messages::kReceivedQuantityZero, line_words + " NÃO GRAVADA: QUANTIDADE RECEBIDA ZERO");
        return true;
    }
    return false;
}

// What a written line names is checked again against its registers, as
// its fields were when left: the item, the fiscal code and the application
// (a blank code aside). One the register does not hold refuses the save in
// words, the cursor on its field, and nothing is written.
bool MTLP0006::line_codes_registered(const std::string& line_words) {
    CurrentLine& l = ln();
    const auto refuse = [&](int message, const std::string& what, std::string_view field) {
        set_result(message, line_words + " NÃO GRAVADA: " + what);
        refusal_about(field);
        return false;
    };
    // The item read into copies: the line's description and unit stay.
    auto description = l.item_description;
    auto unit = l.item_unit;
    auto type = work_.item_type;
    auto revision = work_.item_revision;
    auto quantity = work_.item_quantity;
    read_item_data(description, unit, type, revision, quantity);
    if (!ok())
        return refuse(messages::kItemNotFound, "ITEM " + latin1_to_utf8(l.item_code.trimmed()) + " NÃO CADASTRADO",
                      l.item_code.view());
    if (!f().fiscal_code.trimmed().empty()) {
        taxes_.read_settings();
        if (!ok())
            return refuse(messages::kRecordNotFound,
                          "CFOP " + latin1_to_utf8(f().fiscal_code.trimmed()) + " NÃO CADASTRADO",
                          f().fiscal_code.view());
    }
    if (!n().line_application.trimmed().empty()) {
        application();
        if (!ok())
            return refuse(messages::kApplicationNotFound,
                          "APLICAÇÃO " + latin1_to_utf8(n().line_application.trimmed()) + " NÃO CADASTRADA",
                          n().line_application.view());
    }
    set_result(0);
    return true;
}

// The line-observation editor after a line write (settings position
// 8 "S", not for a delete); a changed text is written in the line's
// transaction.
int MTLP0006::line_observation_editor(char mode) {
    if (!f().opens_line_observation() || mode == 'E') return 0;
    if (mode != 'I') {
        read("OBSERVACAO-LN");
    } else {
        n().line_observation_table.clear();
    }
    const std::optional<frame::Launch> editor = launch("GENP0019");
    if (!editor) {
        set_result(0);
        return 0;
    }
    f().observation_changed.set("N");
    Text<8> id(kMtlp0006Spec.program_id);
    Text<80> title(utf8_to_latin1("Atualiza Observação da linha da NRM"));
    Text<1> yes("S");
    Num<5> length;
    put_digits(length, "05445");
    put_digits(b_.head.head.help_number, "0499");
    call(editor->path_text(), id, area_->user_id, title, yes, f().observation_changed, length,
         n().line_observation_table, b_.head.head.help_number, area_->company, area_->unit,
         area_->database_type, env_, conn_);
    continue_screen();
    if (!f().line_observation_changed()) return 0;
    b_.head.letter.set("P");
    b_.head.event.set("WIN7-MTLP0006");
    return observation_writers();
}

// LINE-TABLE after a committed line write; the list shows the written
// line chosen (after a delete, the line the number moved to).
void MTLP0006::keep_line_table(char mode, LineEntry& e) {
    ln().chosen_line = n().line_number;
    if (mode == 'I') {
        store_line(e);
        n().line_table_count.set(n().line_table_count.value() + Decimal(1));
        const std::int64_t number = n().line_number.value().to_int64();
        if (number < static_cast<std::int64_t>(kLineRows) &&
            n().line(static_cast<std::size_t>(number) + 1).row_in_use_mark.trimmed().empty())
            n().line_number.set(Decimal(number + 1));
        else
            ln().line_mode.set("A");
    } else if (mode == 'A') {
        store_line(e);
    } else {
        clear_line();
        store_line(e);
        e.row_in_use_mark.clear();
        const Decimal count = zero_floor(n().line_table_count.value() - Decimal(1));
        n().line_table_count.set(count);
        if (count < n().line_number.value()) n().line_number.set(count);
        ln().chosen_line = n().line_number;
    }
    n().last_line_number.clear();
    for (std::size_t row = kLineRows; row >= 1; --row) {
        if (n().line(row).note_line()) {
            n().last_line_number = n().line(row).row_line_number;
            break;
        }
    }
}

// The store step: the current line into its row, marked "X".
void MTLP0006::store_line(LineEntry& e) {
    CurrentLine& l = ln();
    e.row_line_type = l.line_kind;
    e.row_item_code = l.item_code;
    e.row_item_revision = l.item_revision;
    e.row_po_type = n().po_type;
    e.row_po_number = n().po_number;
    e.row_po_line = n().po_line;
    e.row_po_instalment = n().po_instalment;
    e.row_quotation_date = l.quotation_date;
    e.row_conversion_factor = l.conversion_factor;
    e.row_qty_received = l.received_qty;
    e.row_qty_gross = l.gross_qty;
    e.row_material_value = l.item_value;
    e.row_rate_ipi = n().line_rate_ipi;
    e.row_value_ipi = n().line_value_ipi;
    e.row_rate_icm = n().line_rate_icm;
    e.row_value_icm = n().line_value_icm;
    e.row_nf_ab_line = l.invoice_line_ref;
    text_store(e.row_posting_number.bytes(), l.posting_number.view());
    e.row_fiscal_code = f().fiscal_code;
    e.row_origin_code = l.icms_origin;
    e.row_tax_code = l.icms_taxation;
    e.row_nbmsh = l.fiscal_class;
    e.row_ipi_situation = l.ipi_situation;
    e.row_pis_situation = l.pis_situation;
    e.row_cofins_situation = l.cofins_situation;
    e.row_in_use_mark.set("X");
}

// The clear step before a deleted line is stored.
void MTLP0006::clear_line() {
    CurrentLine& l = ln();
    l.line_kind.clear();
    n().po_type.clear();
    l.item_code.clear();
    l.item_revision.clear();
    l.fiscal_class.clear();
    l.ipi_situation.clear();
    l.pis_situation.clear();
    l.cofins_situation.clear();
    n().po_number.clear();
    n().po_line.clear();
    n().po_instalment.clear();
    l.quotation_date.clear();
    l.conversion_factor.clear();
    l.received_qty.clear();
    l.gross_qty.clear();
    l.confirmed_qty.clear();
    l.item_value.clear();
    n().line_rate_ipi.clear();
    n().line_rate_icm.clear();
    n().line_value_ipi.clear();
    n().line_value_icm.clear();
    l.invoice_line_ref.clear();
    l.posting_number.set("0000000000");
    l.freight.clear();
}

}  // namespace erp::mtl::mtlp0006_local
