// PURP0008 purchase-order screen: the start, the header steps, the texts,
// the header and text saves, and what the screen holds.
#include "pgms/PUR/PURP0008_screen.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "messages/1700.hpp"
#include "messages/1800.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PUR/order_reads.hpp"
#include "pgms/PUR/purchase_order_writers.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/order_check_calls.hpp"
#include "pgms/common/quotation_call.hpp"
#include "pgms/frame/lookups.hpp"
#include "routines/CBX/CBXP0010.hpp"
#include "routines/CBX/CBXP0013.hpp"
#include "routines/CBX/CBXP0015.hpp"
#include "routines/CBX/CBXP0017.hpp"
#include "routines/CHK/CHK00046.hpp"
#include "routines/CHK/CHK00069.hpp"
#include "routines/CHK/CHK00077.hpp"
#include "routines/CHK/CHK00095.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00252.hpp"
#include "routines/DEL/DA053R01.hpp"
#include "routines/DEL/DA055R01.hpp"
#include "routines/INS/DA055N01.hpp"
#include "routines/PUR/PURP0008.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::pur {
namespace purp0008_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kPurchasingParams = routines::CHK00095;
inline constexpr std::string_view kCompanyParams = routines::CHK00121;
inline constexpr std::string_view kNumberCheck = routines::CHK00202;
inline constexpr std::string_view kSupplier = routines::CHK00069;
inline constexpr std::string_view kSupplierTerms = routines::CHK00252;
inline constexpr std::string_view kReceipts = routines::CHK00077;
inline constexpr std::string_view kDeleteCheck = routines::CHK00046;
inline constexpr std::string_view kBuyers = routines::CBXP0010;
inline constexpr std::string_view kExpediters = routines::CBXP0013;
inline constexpr std::string_view kTerms = routines::CBXP0015;
inline constexpr std::string_view kTransports = routines::CBXP0017;
inline constexpr std::string_view kOrderRemoval = routines::DA053R01;
inline constexpr std::string_view kTextRemoval = routines::DA055R01;
inline constexpr std::string_view kTextInsert = routines::DA055N01;
inline constexpr int kHelpOrderText = 239;        // "Digite a Observação da Ordem de Compra"
inline constexpr int kHelpLineText = 505;         // "Digite a Observação da Linha da Ordem de Compra"
constexpr KeyPiece piece(std::size_t offset, std::size_t width, std::size_t position) {
    return {offset, width, position - 215};
}
// Positions are bytes of the COMMON-AREA, from 0 (216 is START-KEY-AREA's
// first).
constexpr std::size_t kLine = offsetof(B, line);
constexpr KeyPiece kOrderKey = piece(offsetof(B, order_type), 11, 217);
constexpr KeyPiece kBuyer = piece(offsetof(B, buyer), 2, 216);
constexpr KeyPiece kLkpType = piece(offsetof(B, lkp_type), 1, 216);
constexpr KeyPiece kLkpCode = piece(offsetof(B, lkp_code), 5, 217);
constexpr KeyPiece kTerm = piece(offsetof(B, payment_term), 2, 216);
constexpr KeyPiece kRequisition = piece(kLine + offsetof(Purp0008Line, requisition), 10, 216);
constexpr KeyPiece kItemAt217 = piece(kLine + offsetof(Purp0008Line, item), 16, 217);
constexpr KeyPiece kItemAt216 = piece(kLine + offsetof(Purp0008Line, item), 16, 216);
constexpr KeyPiece kApplication = piece(kLine + offsetof(Purp0008Line, application), 15, 216);
constexpr KeyPiece kUnit = piece(kLine + offsetof(Purp0008Line, purchase_unit), 4, 216);
constexpr KeyPiece kTransport = piece(offsetof(B, transport), 3, 216);
constexpr KeyPiece kExpediter = piece(offsetof(B, expediter), 2, 216);
constexpr KeyPiece kPlace = piece(offsetof(B, lkp_place), 2, 216);
constexpr KeyPiece kSupplierType = piece(offsetof(B, supplier_type), 1, 216);
constexpr KeyPiece kSupplierCode = piece(offsetof(B, supplier), 5, 217);
constexpr KeyPiece kSupplierItemHead = piece(kLine + offsetof(Purp0008Line, supplier_item), 2, 238);
constexpr KeyPiece kCurrency = piece(kLine + offsetof(Purp0008Line, currency), 5, 216);
constexpr KeyPiece kRequester = piece(kLine + offsetof(Purp0008Line, requester), 8, 216);
constexpr KeyPiece kReference = piece(kLine + offsetof(Purp0008Line, reference), 2, 232);
constexpr KeyPiece kSupplierItemKey[] = {piece(kLine + offsetof(Purp0008Line, item), 16, 222), kSupplierItemHead};

// The header's code fields a save checks again: the field's check, its
// label, the code and the description beside it.
constexpr frame::RequiredField kSupplierField =
    ERP_REQUIRED_CODE(B, "COD-EMPRESA", "Fornecedor", supplier, supplier_name);
constexpr frame::RequiredField kHeaderCodes[] = {
    ERP_REQUIRED_CODE(B, "COMPRADOR-OC", "Comprador", buyer, buyer_name),
    ERP_REQUIRED_CODE(B, "DILIGENCIADOR", "Diligenciador", expediter, expediter_name),
    ERP_REQUIRED_CODE(B, "COND-PGTO-OC", "Cond. Pagto", payment_term, payment_term_name),
    ERP_REQUIRED_CODE(B, "LOCAL-ENT-OC", "Entrega", delivery_place, delivery_place_name),
    ERP_REQUIRED_CODE(B, "LOCAL-FAT-OC", "Faturamento", billing_place, billing_place_name),
    ERP_REQUIRED_CODE(B, "LOCAL-COB-OC", "Cobrança", collection_place, collection_place_name),
    ERP_REQUIRED_CODE(B, "COND-TRANSP", "Transporte", transport, transport_name),
    ERP_REQUIRED_CODE(B, "COD-TRANSP", "Transportadora", carrier, carrier_name),
};

inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0098", "LKPW0098", '1', kOrderKey, kOrderKey, true},
    {"WIN-LKPW0113", "LKPW0113", '1', kBuyer, kBuyer, true},
    {"WIN-LKPW0005", "LKPW0005", '3', kLkpType, kLkpType, true, kLkpCode, {}, kLkpCode},
    {"WIN-LKPW0103", "LKPW0103", '1', kTerm, kTerm, true},
    {"WIN-LKPW0092", "LKPW0092", '1', kRequisition, kRequisition, true},
    {"WIN-LKPW0050", "LKPW0050", '1', kItemAt217, kItemAt217, true},
    {"WIN-LKPW0089", "LKPW0089", '1', kApplication, kApplication, true},
    {"WIN-LKPW0102", "LKPW0102", '1', kUnit, kUnit, true},
    {"WIN-LKPW0142", "LKPW0142", '1', kTransport, kTransport, true},
    {"WIN-LKPW0144", "LKPW0144", '1', kExpediter, kExpediter, true},
    {"WIN-LKPW0145", "LKPW0145", '1', kPlace, kPlace, true},
    {"WIN-LKPW0150", "LKPW0150", '2', kSupplierType, kSupplierItemHead, true, kSupplierCode, kSupplierItemKey},
    {"WIN-LKPW0152", "LKPW0152", '1', kCurrency, kCurrency, true},
    {"WIN-LKPW0155", "LKPW0155", '1', kRequester, kRequester, true},
    {"WIN-LKPW0163", "LKPW0163", '1', kItemAt216, kReference, true, kReference},
};

}  // namespace

void PURP0008::reset() {
    b_ = B{};
    settings_.clear();
    settings_code_.clear();
    text_.clear();
    text_line_.set(Decimal(0));
    held_mode_ = ' ';
    held_key_.clear();
    delete_checked_.clear();
    text_changed_.clear();
    refused_.clear();
    line_ready_.clear();
    instalment_checked_.clear();
    quantity_checked_.clear();
    removal_checked_.clear();
}

void PURP0008::start() {
    routine(kServerDate, server_date_);
    if (read_settings()) {
        const Purp0008Settings& s = settings_record();
        b_.order_type = s.order_type;
        b_.option_4 = s.option_4;
        digits_into(b_.option_2, s.option_2.view());
        digits_into(b_.option_3, s.option_3.view());
        digits_into(b_.option_5, s.option_5.view());
        b_.option_1 = s.option_1;
    } else {
        b_.order_type.set(" ");
        b_.option_4.set("S");
        digits_into(b_.option_2, "11");
        digits_into(b_.option_3, "0");
        digits_into(b_.option_5, "10");
        b_.option_1.set("C");
    }
    if (!ok()) return;
    Text<1> zero("0");
    pgms::QuotationAnswers answers;
    pgms::call_quotations(
        answers.call(zero, b_.line.item, b_.supplier_type, b_.supplier, b_.result, routine_tail()));
    header_lists();
    line_lists();
}

void PURP0008::save_settings() {
    Purp0008Settings& s = settings_record();
    s.order_type = b_.order_type;
    s.option_4 = b_.option_4;
    s.option_2 = b_.option_2;
    s.option_3 = b_.option_3;
    s.option_5 = b_.option_5;
    s.option_1 = b_.option_1;
    write_settings();
}

void PURP0008::on_options() {
    options_dialog(b_.opt_code_1, b_.opt_code_2, b_.head.help_number);
}

void PURP0008::header_lists() {
    if (!ok()) return;
    Text<1> one("1");
    routine(kPurchasingParams, one, purchasing_params_, b_.result);
    if (!ok()) return;
    routine(kCompanyParams, one, company_params_, b_.result);
    if (!ok()) return;
    b_.param_texto.set(company_params_.captions[0].str() + company_params_.captions[1].str());
    b_.param_cia = company_params_.supplier_item_lookup;
    b_.param_cod = company_params_.line_currency;
    buyer();
    term_list();
    delivery_place_list();
    transport_list();
    expediter();
    names_of_empty_codes();
}

// A list filled with no code chosen gives the first entry's details, and
// one searched for an unknown code leaves the details as they were: no
// description stays beside an empty code.
void PURP0008::names_of_empty_codes() {
    const auto clear_if_empty = [](auto& code, auto& name) {
        if (code.trimmed().empty()) name.clear();
    };
    clear_if_empty(b_.buyer, b_.buyer_name);
    clear_if_empty(b_.expediter, b_.expediter_name);
    clear_if_empty(b_.payment_term, b_.payment_term_name);
    clear_if_empty(b_.delivery_place, b_.delivery_place_name);
    clear_if_empty(b_.billing_place, b_.billing_place_name);
    clear_if_empty(b_.collection_place, b_.collection_place_name);
    clear_if_empty(b_.transport, b_.transport_name);
}

void PURP0008::order_number() {
    if (!ok()) return;
    forget_hold();
    if (!b_.order_number.value().is_zero()) {
        read_order();
        if (!ok()) return;
        b_.supplier_type_ant = b_.supplier_type;
        b_.supplier_ant = b_.supplier;
        b_.buyer_ant = b_.buyer;
        b_.issue_date_ant = b_.issue_date;
        b_.expediter_ant = b_.expediter;
        carrier();
    } else {
        Text<3> kind("OC ");
        routine(kNumberCheck, b_.order_type, kind, b_.order_number, b_.result);
        if (ok()) {
            b_.mode.set("I");
            b_.supplier_type.set("F");
        }
    }
    if (!ok()) return;
    b_.list_op.set("D");
    expediter();
    term_list();
    delivery_place_list();
    billing_place_list();
    collection_place_list();
    transport_list();
    names_of_empty_codes();
    if (!ok()) return;
    if (b_.inserting()) {
        begin_new_order(false);
    } else if (b_.loaded()) {
        supplier_terms();
        set_result(0);
        hold('A');
    }
}

void PURP0008::how_to_print() {
    head().message.set(utf8_to_latin1("Impressão pelo KRAI0001 (erp-batch): tipo " + b_.order_type.str() +
                                      " e número da OC"));
}

void PURP0008::read_order() {
    Text<8> id(kPurp0008Spec.program_id);
    const ArgView lines{reinterpret_cast<char*>(b_.lines_table), sizeof b_.lines_table};
    const ArgView deliveries{reinterpret_cast<char*>(b_.deliveries_table), sizeof b_.deliveries_table};
    const ArgView instalments{reinterpret_cast<char*>(b_.req_inst_table), sizeof b_.req_inst_table};
    call_reader(OrderRead{.operation = b_.event, .order_type = b_.order_type, .order_number = b_.order_number,
                          .revision = b_.revision, .user_reg = b_.user_reg, .date_reg = b_.date_reg,
                          .issue_date = b_.issue_date, .buyer = b_.buyer, .buyer_name = b_.buyer_name,
                          .buyer_active = b_.buyer_active, .expediter = b_.expediter,
                          .supplier_type = b_.supplier_type, .supplier = b_.supplier,
                          .supplier_name = b_.supplier_name, .offer = b_.offer, .payment_term = b_.payment_term,
                          .delivery_place = b_.delivery_place, .billing_place = b_.billing_place,
                          .collection_place = b_.collection_place, .transport = b_.transport,
                          .indicator = b_.ind_4, .carrier = b_.carrier, .line_count = b_.line_count,
                          .lines_last = b_.lines_last, .lines_count = b_.lines_count,
                          .lines = as<OrderLineRows>(lines), .line = b_.line.line,
                          .deliveries_last = b_.deliveries_last, .deliveries_count = b_.deliveries_count,
                          .deliveries = as<OrderDeliveryRows>(deliveries), .requisition = b_.line.requisition,
                          .instalment_count = b_.req_inst_count,
                          .instalments = as<OrderInstalmentRows>(instalments), .text = text_,
                          .user = session_->user_id, .caller = id, .mode = b_.mode, .result = b_.result},
                routine_tail());
}

void PURP0008::issue_date() {
    if (!ok()) return;
    call(kDateCheck, b_.issue_date, b_.result);
    if (!ok()) return;
    Text<1> one("1");
    Num<10> time;
    Text<2> t2;
    Num<8> d8;
    call(kDateTimeCheck, one, b_.issue_date, time, b_.result, t2, d8, session_->database_type, env_, conn_);
}

void PURP0008::buyer() {
    if (!ok()) return;
    call(kBuyers, b_.list_op, b_.buyer, b_.buyer_name, b_.buyer_active, b_.buyer_count, b_.buyer_list,
         b_.result, session_->database_type, env_, conn_);
    if (ok() && b_.buyer_inactive() && b_.list_op == "C" && (b_.inserting() || b_.buyer != b_.buyer_ant))
        set_result(messages::kBuyerInactive);
}

void PURP0008::expediter() {
    if (!ok()) return;
    call(kExpediters, b_.list_op, b_.expediter, b_.expediter_name, b_.expediter_active, b_.expediter_count,
         b_.expediter_list, b_.result, session_->database_type, env_, conn_);
    if (ok() && b_.expediter_inactive() && b_.list_op == "C" &&
        (b_.inserting() || b_.expediter != b_.expediter_ant))
        set_result(messages::kExpediterInactive);
}

void PURP0008::term_list() {
    if (!ok()) return;
    routine(kTerms, b_.list_op, b_.payment_term, b_.payment_term_name, b_.term_count, b_.term_list, b_.result);
}

void PURP0008::place_list(Text<2>& code, Text<20>& name) {
    if (ok()) place_list_read(b_, code, name, {b_.result, *session_, env_, conn_});
}

void PURP0008::transport_list() {
    if (!ok()) return;
    call(kTransports, b_.list_op, b_.transport, b_.transport_name, b_.transport_count, b_.transport_list,
         b_.result, session_->database_type, env_, conn_);
}

bool PURP0008::supplier_changed() const {
    return b_.supplier_type != b_.supplier_type_ant || b_.supplier.view() != b_.supplier_ant.view();
}

void PURP0008::supplier() {
    if (!ok()) return;
    supplier_read();
    if (!ok()) return;
    const bool is_new = b_.inserting();
    if (is_new || supplier_changed()) {
        partner_check();
        if (!ok()) return;
    }
    if (is_new) {
        b_.expediter = supplier_expediter_;
        b_.list_op.set("D");
        expediter();
        if (!ok()) return;
    }
    terms_term_.clear();
    terms_transport_.clear();
    terms_code_.clear();
    terms_carrier_.clear();
    terms_date_.clear();
    supplier_terms();
    if (!ok()) {
        set_result(0);
    } else if (is_new) {
        b_.list_op.set("D");
        b_.payment_term = terms_term_;
        term_list();
        b_.transport = terms_transport_;
        transport_list();
        b_.carrier = terms_carrier_;
        carrier();
        set_result(0);
    }
    if (!is_new && b_.order_type == "C" && supplier_changed()) {
        b_.list_op.set("1");
        Num<10> work;
        routine(kReceipts, b_.list_op, work, b_.line.item, b_.order_type, b_.order_number, b_.line.line,
                b_.line.installment, b_.result);
        if (!ok()) return;
    }
    if (!is_new && supplier_changed()) {
        Text<1> seven("7");
        Text<3> w3;
        Text<16> w16;
        routine(kSupplierChange, seven, b_.supplier_type, b_.supplier, w3, w16, b_.order_type, b_.order_number,
                b_.result);
    }
}

void PURP0008::supplier_read() {
    b_.supplier_type.set("F");
    call(kSupplier, b_.supplier_type, b_.supplier, b_.supplier_name, partner_status_, supplier_expediter_,
         s_representative_, s_street_, s_number_, s_complement_, s_district_, s_postal_, s_city_, s_state_,
         s_country_, b_.result, session_->database_type, env_, conn_);
}

bool PURP0008::codes_registered(std::span<const frame::RequiredField> fields, bool kept_lists) {
    std::vector<frame::RequiredField> held;
    for (const frame::RequiredField& f : fields)
        if (required_value(f).find_first_not_of(" 0") != std::string_view::npos) held.push_back(f);
    const Text<1> list_op = b_.list_op;
    // A list keeps its register as it stood when the screen filled it: each
    // field's list is filled again first ("R"), so a code removed since is
    // seen. What that answers is not the check's.
    if (kept_lists) {
        const frame::EventName save_event = event();
        b_.list_op.set("R");
        for (const frame::RequiredField& f : held) {
            event().set(f.event);
            set_result(0);
            run_event('C');
        }
        event() = save_event;
    }
    b_.list_op.set("C");
    const bool passed = !recheck(held);
    b_.list_op = list_op;
    return passed;
}

bool PURP0008::header_codes_registered() {
    // The supplier is read again, not its field's whole step: that one
    // proposes a new order's expediter, terms and carrier over what was
    // typed.
    if (!b_.supplier.value().is_zero()) {
        set_result(0);
        supplier_read();
        if (ok() && (b_.inserting() || supplier_changed())) partner_check();
        if (!ok()) {
            refused_check(kSupplierField);
            return false;
        }
    }
    return codes_registered(kHeaderCodes);
}

void PURP0008::partner_check() {
    partner_status_check(b_.ind_1, partner_status_, {b_.result, *session_, env_, conn_});
}

void PURP0008::supplier_terms() {
    routine(kSupplierTerms, b_.supplier_type, b_.supplier, terms_term_, terms_transport_, terms_code_,
            terms_carrier_, terms_date_, b_.minimum, b_.maximum, b_.result);
}

void PURP0008::carrier() {
    if (!ok() || b_.carrier.value().is_zero()) return;
    const OrderReadTail tail{b_.result, *session_, env_, conn_};
    if (carrier_read(b_.carrier, b_.carrier_name, partner_status_, tail) && b_.inserting()) partner_check();
}

void PURP0008::delete_check() {
    if (!ok() || !b_.deleting()) return;
    Text<1> one("1");
    routine(kDeleteCheck, one, b_.order_type, b_.order_number, b_.line.line, b_.line.installment, b_.result);
    if (!ok()) return;
    Text<1> seven("7");
    Num<10> number_6;
    Text<2> revision, code_17;
    Text<15> person_code;
    Num<8, 7> factor;
    Num<10, 2> price;
    SNum<10, 2> added_1, added_2;
    Num<2, 2> rate;
    Num<8> date;
    Num<2> number_18, instalment;
    Text<1> person_status;
    Text<55> description;
    Text<8> id(kPurp0008Spec.program_id);
    pgms::call_order_line({.function = seven, .order_type = b_.order_type, .order_number = b_.order_number,
                           .line = b_.line.line, .item = b_.line.item, .number_6 = number_6, .revision = revision,
                           .person_code = person_code, .unit = b_.line.purchase_unit, .factor = factor,
                           .currency = b_.line.currency, .unit_price = price, .added_value_1 = added_1,
                           .added_value_2 = added_2, .rate = rate, .date = date, .code_17 = code_17,
                           .number_18 = number_18, .instalment = instalment, .person_status = person_status,
                           .description = description, .user_id = session_->user_id, .program = id,
                           .result = b_.result, .tail = routine_tail()});
    if (ok() && holds('A')) delete_checked_ = order_key();
}

void PURP0008::lookup() {
    if (const Lookup* l = frame::lookup_for(kLookups, b_.event.view())) open_lookup_window(*l);
}

void PURP0008::order_text() {
    text_changed_.clear();
    if (ok()) {
        text_line_.clear();
        read_order();
    }
    if (edit_text("Atualiza Observação da Ordem de Compra", kHelpOrderText) && holds('A'))
        text_changed_ = order_key();
    if (b_.text_edited()) save_order_text();
}

void PURP0008::line_text() {
    text_changed_.clear();
    if (ok()) {
        text_.clear();
        read_order();
    }
    if (edit_text("Atualiza Observação da Linha da Ordem de Compra", kHelpLineText) && holds('A') &&
        line_in_grid())
        text_changed_ = line_key();
    if (b_.text_edited()) save_line_text();
}

bool PURP0008::edit_text(std::string_view title_utf8, int help) {
    auto started = launch("GENP0017");
    set_result(0);
    b_.opt_code_2.set("N");
    if (!started) return false;
    const std::string path(started->path_text());
    Text<8> id(kPurp0008Spec.program_id);
    Text<80> title(latin1(title_utf8));
    Text<1> edit("S");
    Num<5> size{Decimal(static_cast<long long>(kOrderTextWidth))};
    b_.head.help_number.set(Decimal(help));
    try {
        call(path, id, session_->user_id, title, edit, b_.opt_code_2, size, text_, b_.head.help_number,
             session_->company, session_->unit, session_->database_type, env_, conn_);
    } catch (const CallError&) {
    }
    cancel(path);
    continue_screen();
    return b_.text_edited();
}

void PURP0008::save_header() {
    blank_field_flags();
    // A new header saved before its number was left: the new order is
    // started here (the type checked, the order held), keeping what
    // was typed.
    if ((b_.idle() || b_.inserting()) && b_.order_number.value().is_zero() && !holds('I')) {
        if (b_.order_type.trimmed().empty()) return set_result(messages::kRecordNotFound);
        if (!start_new_order()) return;
    }
    const char mode = b_.mode.view()[0];
    if (mode != 'I' && mode != 'A' && mode != 'E') return;
    const bool may = mode == 'I'   ? holds('I')
                     : mode == 'A' ? holds('A')
                                   : holds('A') && delete_checked_ == order_key();
    if (!may) {
        set_result(messages::kRecordNotFound);
        return;
    }
    // Every code the header writes is checked again; what a check that a
    // save does not run again refused still stands.
    if (mode != 'E' && !header_codes_registered()) return;
    if (mode != 'E' && !refused_.empty()) {
        set_result(refused_.begin()->second);
        return;
    }
    set_result(0);
    // A delete asks once, as the other screens do, naming the order.
    const std::string order_words = "ORDEM DE COMPRA " + b_.order_type.str() + " " + b_.order_number.str();
    if (mode == 'E' && !confirm_delete(frame::unconfirmed_words(order_words, "A"))) return;
    int code = 0;
    const bool committed = frame::save_or_restore(context(), std::tie(b_), [&] {
        switch (mode) {
            case 'I': code = insert_header(); break;
            case 'A': code = update_header(); break;
            default: code = remove_order(); break;
        }
        return code;
    });
    if (!committed) {
        set_result(messages::kRecordNotFound);
        return;
    }
    if (mode == 'I') {
        // The new order is held under its number.
        Text<80> key(order_key());
        Text<1> one("1"), m("M");
        Text<8> id(kPurp0008Spec.program_id), table("SUPAOCCD");
        routine(frame::kRecordLock, one, m, session_->user_id, id, table, key, b_.result);
        hold('A');
        if (ok())
            head().message.set(utf8_to_latin1("Ordem de Compra " + b_.order_type.str() + " " +
                                              b_.order_number.str() + " incluída"));
    } else if (mode == 'E') {
        forget_hold();
        say("Ordem de Compra " + b_.order_type.str() + " " + b_.order_number.str() + " excluída");
    }
}

bool PURP0008::start_new_order() {
    set_result(0);
    Text<3> kind("OC ");
    routine(kNumberCheck, b_.order_type, kind, b_.order_number, b_.result);
    if (!ok()) return false;
    b_.mode.set("I");
    b_.supplier_type.set("F");
    begin_new_order(true);
    return true;
}

void PURP0008::begin_new_order(bool keep_typed_date) {
    if (!keep_typed_date || !b_.issue_date.is_numeric() || b_.issue_date.value().is_zero()) {
        const std::string_view ymd = server_date_.date.view();
        digits_into(b_.issue_date, pgms::ymd_as_dmy(ymd));
    }
    b_.revision.clear();
    b_.order_number.clear();
    b_.line_count.clear();
    b_.flags_1[0].set("N");
    hold('I');
}

int PURP0008::insert_header() {
    b_.supplier_type.set("F");
    return call_order_writer(
        OrderHeaderInsert{.order_type = b_.order_type, .order_number = b_.order_number, .revision = b_.revision,
                          .supplier_type = b_.supplier_type, .supplier = b_.supplier, .offer = b_.offer,
                          .buyer = b_.buyer, .expediter = b_.expediter, .delivery_place = b_.delivery_place,
                          .billing_place = b_.billing_place, .collection_place = b_.collection_place,
                          .freight = b_.transport, .carrier = b_.carrier, .payment_term = b_.payment_term,
                          .issue_date = b_.issue_date, .user = session_->user_id, .mode = b_.mode},
        routine_tail());
}

int PURP0008::update_header() {
    b_.supplier_type.set("F");
    b_.supplier_type_ant.set("F");
    Text<10> purchasing = purchasing_params_.order_writers;
    Text<5> company = company_params_.line_currency;
    return call_order_writer(
        OrderHeaderUpdate{.change_indicator = b_.change_indicator, .order_type = b_.order_type,
                          .order_number = b_.order_number, .revision = b_.revision, .user_recorded = b_.user_reg,
                          .date_recorded = b_.date_reg, .supplier_type = b_.supplier_type,
                          .supplier_type_loaded = b_.supplier_type_ant, .supplier = b_.supplier,
                          .supplier_loaded = b_.supplier_ant, .offer = b_.offer, .buyer = b_.buyer,
                          .buyer_loaded = b_.buyer_ant, .expediter = b_.expediter,
                          .delivery_place = b_.delivery_place, .billing_place = b_.billing_place,
                          .collection_place = b_.collection_place, .freight = b_.transport, .carrier = b_.carrier,
                          .payment_term = b_.payment_term, .issue_date = b_.issue_date,
                          .issue_date_loaded = b_.issue_date_ant, .purchasing_params = purchasing,
                          .company_params = company, .user = session_->user_id},
        routine_tail());
}

int PURP0008::remove_order() {
    Text<1> one("1");
    Text<10> purchasing = purchasing_params_.order_writers;
    Text<5> company = company_params_.line_currency;
    return erp::call(kOrderRemoval, one, b_.order_type, b_.order_number, b_.issue_date_ant, b_.buyer_ant,
                     b_.supplier_type_ant, b_.supplier_ant, purchasing, company, b_.mode, session_->company,
                     session_->unit, session_->database_type, env_, conn_);
}

void PURP0008::save_text(const std::string& key, Num<2>& line) {
    const bool may = !text_changed_.empty() && text_changed_ == key;
    text_changed_.clear();
    if (!may) {
        set_result(messages::kRecordNotFound);
        return;
    }
    set_result(0);
    const bool committed = db::run_save(context(), [&] {
        Text<1> two("2");
        Num<3> key3;
        int rc = erp::call(kTextRemoval, two, b_.order_type, b_.order_number, line, key3, session_->company,
                           session_->unit, session_->database_type, env_, conn_);
        if (rc == 0 && !text_.trimmed().empty())
            rc = erp::call(kTextInsert, b_.order_type, b_.order_number, line, text_, session_->company,
                           session_->unit, session_->database_type, env_, conn_);
        return rc;
    });
    if (!committed) set_result(messages::kRecordNotFound);
}

void PURP0008::release_orders() {
    release_tables({"SUPAOCCD"});
    forget_hold();
}

std::string PURP0008::order_key() const {
    return std::string(b_.order_type.view()) + std::string(b_.order_number.view());
}

void PURP0008::hold(char mode) {
    held_mode_ = mode;
    held_key_ = order_key();
}

void PURP0008::forget_hold() {
    held_mode_ = ' ';
    held_key_.clear();
    delete_checked_.clear();
    text_changed_.clear();
    refused_.clear();
}

bool PURP0008::line_in_grid() const {
    const long long n = b_.line.line.value().to_int64();
    return n >= 1 && n <= 99;
}

ERP_REGISTER_SCREEN(PURP0008, kPurp0008Spec, routines::PURP0008);
}  // namespace purp0008_local
}  // namespace erp::pur
