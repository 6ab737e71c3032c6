// PURP0009 orders from a price collection. The buyer reads a collection
// (PURV0009 holds it under "SUPACOCD"), lists its comparison rows (one per
// supplier and payment condition, and per application where the company
// parameters split them; each quoted requisition held under "SUPARCCD"),
// picks one, and the screen builds the order header for that supplier
// (number checked by CHK00202, the supplier's status, its purchase limits
// and carrier from CHK00252) and loads its lines. The generation writes the
// header (DA053N01), one line (DA056N01) and one delivery (DA057N02) per
// requisition in one transaction (db::run_save), the new order held under
// "SUPAOCCD"; a failing writer, lock or statement rolls everything back and
// the failure shows. Afterwards the collection, its requisitions and the
// order are released.
//
// An order is generated only for what the screen holds: after
// "NUMERO-COLETA" held the collection, "COD-EMPRESA" read its rows with no
// requisition refused, "HEADER-OC" built the header for the row chosen and
// "LINHAS-OC" loaded at least one line, all for that collection and row;
// anything else writes nothing and shows the refusal (3 "Registro não
// cadastrado" when there was none). Before it writes, the choices of
// places, freight condition and carrier are checked again against their
// registers: one no register holds refuses the generation, named with its
// field, the cursor on it, nothing written. The choices are remembered for
// the user.
#include <cstring>
#include <string>
#include <tuple>

#include "messages/1000.hpp"
#include "messages/1300.hpp"
#include "messages/1700.hpp"
#include "messages/1800.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PUR/PURP0009.hpp"
#include "pgms/PUR/order_reads.hpp"
#include "pgms/PUR/order_making_screen.hpp"
#include "pgms/PUR/order_settings.hpp"
#include "pgms/PUR/purchase_order_writers.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "pgms/common/quotation_call.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/save_bracket.hpp"
#include "pgms/frame/session_screen.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CHK/CHK00116.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00252.hpp"
#include "routines/PUR/PURP0009.hpp"
#include "routines/PUR/PURV0009.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/fields/date.hpp"

namespace erp::pur {
namespace purp0009_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;
using B = Purp0009Block;

inline constexpr std::string_view kReader = routines::PURV0009;
inline constexpr std::string_view kServerDate = routines::STDR0033;
inline constexpr std::string_view kCollectionSupplier = routines::CHK00116;
inline constexpr std::string_view kNumberCheck = routines::CHK00202;
inline constexpr std::string_view kSupplierTerms = routines::CHK00252;


// Positions are bytes of the COMMON-AREA, from 0 (216 is START-KEY-AREA's
// first).
constexpr KeyPiece at(std::size_t offset, std::size_t width, std::size_t position) {
    return {offset, width, position - 215};
}
constexpr KeyPiece kCollectionKey = at(offsetof(B, collection), 10, 217);
constexpr KeyPiece kLookupType = at(offsetof(B, lookup_type), 1, 216);
constexpr KeyPiece kLookupCode = at(offsetof(B, lookup_code), 5, 217);
constexpr KeyPiece kSupplierType = at(offsetof(B, h_supplier_type), 1, 216);
constexpr KeyPiece kSupplierCode = at(offsetof(B, h_supplier), 5, 217);
constexpr KeyPiece kOrderKey = at(offsetof(B, h_order_type), 11, 217);
constexpr KeyPiece kFreightKey = at(offsetof(B, freight_choice), 3, 216);
constexpr KeyPiece kPlaceKey = at(offsetof(B, lookup_place), 2, 216);
constexpr KeyPiece kQuotationsMore[] = {
    at(offsetof(B, collection_revision), 2, 227), at(offsetof(B, buyer), 2, 229), at(offsetof(B, buyer_name), 20, 231),
    at(offsetof(B, created), 16, 251),            at(offsetof(B, h_supplier_type), 6, 267)};

inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0097", "LKPW0097", '1', kCollectionKey, kCollectionKey, true},
    {"WIN-LKPW0005", "LKPW0005", '3', kLookupType, kLookupType, true, kLookupCode, {}, kLookupCode},
    {"WIN-LKPW0051", "LKPW0051", '1', kSupplierType, {}, true, kSupplierCode},
    {"WIN-LKPW0083", "LKPW0083", '1', kCollectionKey, {}, true},
    {"WIN-LKPW0084", "LKPW0084", '2', kCollectionKey, {}, true, {}, kQuotationsMore},
    {"WIN-LKPW0056", "LKPW0056", '3', kOrderKey, {}, true},
    {"WIN-LKPW0142", "LKPW0142", '1', kFreightKey, kFreightKey, true},
    {"WIN-LKPW0145", "LKPW0145", '1', kPlaceKey, kPlaceKey, true},
};

// What the screen holds, step by step, for one collection and row.
enum Held : unsigned { kCollectionHeld = 1, kRowsRead = 2, kHeaderBuilt = 4, kLinesLoaded = 8, kAllHeld = 15 };

class PURP0009 : public OrderMakingScreen<PURP0009, B, Purp0009Settings> {
public:
    PURP0009() : OrderMakingScreen(kPurp0009Spec) {}

private:
    friend OrderMakingScreen;
    static constexpr const auto& kLookupTable = kLookups;

    // ---- start
    void reset_own() { held_ = {}; }

    // R "PRINCIPAL": the settings into the choices, the company
    // parameters, the quotation routine, the lists.
    void start() override {
        const bool found = read_order_settings();
        b_.carrier_type_choice.set("T");
        if (found) b_.order_type = settings_record().order_type;
        if (!ok()) return;
        if (!read_company()) return;
        take_switch(b_.split, company_params_, 1);
        b_.params_228 = company_params_.line_currency;
        take_switch(b_.param_238, company_params_, 238);
        prime_quotations();
        // The lists are filled with the remembered codes standing as read.
        const Text<2> delivery = b_.delivery_choice;
        const Text<3> freight = b_.freight_choice;
        lists();
        if (ok() && found) {
            b_.delivery_choice = delivery;
            b_.freight_choice = freight;
        } else if (ok()) {
            first_list_defaults();
        }
    }

    // R "WIN-PURP0009": the quotation routine keeps its value columns.
    void prime_quotations() {
        if (!ok()) return;
        Text<1> zero("0");
        Text<16> item;
        Text<1> type;
        Num<5> code;
        pgms::QuotationAnswers answers;
        pgms::call_quotations(answers.call(zero, item, type, code, b_.result, routine_tail()));
    }

    // C "WIN1-PURP0009": the texts of the current choices.
    void describe_choices() {
        describe();
        set_result(0);
    }

    // The defaults of the new order, their texts, the carrier's answer.
    OrderDefaultsFields order_defaults() {
        return {b_.delivery_choice, b_.billing_choice, b_.collection_choice, b_.freight_choice, b_.carrier_choice};
    }
    OrderDefaultsTexts default_texts() {
        return {b_.delivery_text, b_.billing_text, b_.collection_text, b_.freight_text, b_.carrier_name};
    }
    Text<1>& carrier_answer() { return b_.blank_flag; }

    // The partner read of a carrier: its short name, its status.
    bool carrier_read(Num<5>& code, Text<20>& short_name, Text<2>& status) {
        return pur::carrier_read(code, short_name, status, reads());
    }
    void status_check(Text<2>& status) { partner_status_check(b_.blank_flag, status, reads()); }

    // ---- the collection
    void reader_call() {
        Text<8> id(kPurp0009Spec.program_id);
        call_reader(CollectionRead{.operation = b_.event, .collection = b_.collection, .buyer = b_.buyer,
                                   .buyer_name = b_.buyer_name, .buyer_status = b_.buyer_status,
                                   .revision = b_.collection_revision, .created = b_.created, .updated = b_.updated,
                                   .closed = b_.closed, .locked_requisition = b_.locked_requisition,
                                   .row_count = b_.row_count, .summary = b_.summary,
                                   .supplier_type = b_.h_supplier_type, .supplier = b_.h_supplier,
                                   .payment = b_.h_payment, .application = b_.h_application, .split = b_.split,
                                   .line_count = b_.line_count, .lines = b_.lines, .mode = b_.mode,
                                   .result = b_.result, .user = session_->user_id, .caller = id},
                    routine_tail());
    }

    // "NUMERO-COLETA": the collection read and held; its buyer active.
    void read_collection() {
        held_ = {};
        if (!ok()) return;
        reader_call();
        if (!ok()) return;
        held_.collection = b_.collection.str();
        mark_unchanged();
        held_.steps = kCollectionHeld;
        if (b_.buyer_is_inactive()) {
            set_result(messages::kBuyerInactiveCannotOrder);
        } else {
            Text<1> e("E");
            routine(kCollectionSupplier, e, b_.collection, b_.h_supplier_type, b_.h_supplier, b_.locked_requisition,
                    b_.result);
        }
        if (!ok()) held_.refusal = result_number();
    }

    // "COD-EMPRESA": the comparison list.
    void read_rows() {
        if (!ok()) return;
        held_.steps &= kCollectionHeld;
        wait_indicator(true);
        reader_call();
        if (ok() && b_.locked_requisition.value().is_zero()) {
            if (b_.row_count.value().is_zero())
                set_result(messages::kCollectionHasNoRows);
            else
                b_.selected_row.set(Decimal(1));
        }
        wait_indicator(false);
        if (ok() && b_.locked_requisition.value().is_zero() && same_collection())
            held_.steps |= kRowsRead;
        else if (!ok())
            held_.refusal = result_number();
    }

    bool same_collection() const { return held_.collection == b_.collection.str(); }
    int result_number() { return static_cast<int>(b_.result.value().to_int64()); }
    // Row n of the supplier summary, from 1.
    SupplierSummaryRow& summary_row(std::size_t n) {
        return field_at<SupplierSummaryRow>(b_.summary.bytes(), (n - 1) * sizeof(SupplierSummaryRow));
    }

    // "HEADER-OC": the header for the row chosen.
    void build_header() {
        held_.steps &= kCollectionHeld | kRowsRead;
        if (!ok()) return;
        const auto row = static_cast<std::size_t>(b_.selected_row.value().to_int64());
        if (row < 1 || row > kSummaryRows || summary_row(row).free()) {
            set_result(messages::kRecordNotFound);
            return;
        }
        b_.h_order_number.clear();
        b_.h_revision.clear();
        b_.h_reference.clear();
        ServerStamp now;
        routine(kServerDate, now);
        text_store(b_.h_order_date.bytes(), ymd_to_dmy(now.date.view()));
        b_.h_order_type = b_.order_type;
        b_.h_delivery = b_.delivery_choice;
        b_.h_billing = b_.billing_choice;
        b_.h_collection = b_.collection_choice;
        b_.h_freight = b_.freight_choice;
        b_.h_carrier_type = b_.carrier_type_choice;
        b_.h_carrier = b_.carrier_choice;
        const SupplierSummaryRow& r = summary_row(row);
        b_.h_supplier_type.set(r.type.view());
        text_store(b_.h_supplier.bytes(), r.code.view());
        b_.h_supplier_name.set(r.short_name.view());
        b_.h_expediter.set(r.expediter.view());
        b_.h_supplier_status.set(r.status.view());
        b_.h_expediter_status.set(r.expediter_status.view());
        b_.h_payment.set(r.payment.view());
        b_.h_payment_text.set(r.payment_text.view());
        b_.h_application.set(r.application.view());
        text_store(b_.h_line_count.bytes(), r.line_count.view());
        text_store(b_.h_total.bytes(), r.total.view());
        header_checks();
        if (ok() && same_collection() && (held_.steps & kRowsRead)) {
            held_.steps |= kHeaderBuilt;
            held_.row = row;
        } else if (!ok()) {
            held_.refusal = result_number();
        }
    }

    void header_checks() {
        if (b_.expediter_is_inactive()) {
            set_result(messages::kCompanyExpediterInactive);
            return;
        }
        Text<3> kind("OC ");
        call(kNumberCheck, b_.h_order_type, kind, b_.h_order_number, b_.result, session_->company, session_->unit,
             session_->database_type, env_, conn_);
        if (!ok()) return;
        status_check(b_.h_supplier_status);
        if (!ok()) return;
        Text<2> term, x2;
        Text<3> transport;
        Num<5> terms_carrier;
        Num<8> date;
        Num<10, 2> minimum, maximum;
        routine(kSupplierTerms, b_.h_supplier_type, b_.h_supplier, term, transport, x2, terms_carrier, date, minimum,
                maximum, b_.result);
        if (!ok()) {
            set_result(0);
            return;
        }
        b_.h_freight = transport;
        const Decimal total = b_.h_total.value();
        if (!minimum.value().is_zero() && minimum.value() > total)
            set_result(messages::kBelowMinimumPurchase);
        else if (!maximum.value().is_zero() && maximum.value() < total)
            set_result(messages::kAboveMaximumPurchase);
        else if (!terms_carrier.value().is_zero()) {
            Text<20> name;
            Text<2> status;
            if (!carrier_read(terms_carrier, name, status)) {
                set_result(messages::kInvalidSupplierCarrier);
                return;
            }
            status_check(status);
            if (!ok()) {
                set_result(messages::kInactiveCarrier);
                return;
            }
            b_.h_carrier_type.set("T");
            b_.h_carrier = terms_carrier;
        }
    }

    // "LINHAS-OC": the lines of the chosen row.
    void load_lines() {
        held_.steps &= kCollectionHeld | kRowsRead | kHeaderBuilt;
        if (!ok()) return;
        b_.h_line_sequence.clear();
        reader_call();
        if (ok() && same_collection() && held_.steps == (kCollectionHeld | kRowsRead | kHeaderBuilt) &&
            !b_.line_count.value().is_zero() && held_.row == static_cast<std::size_t>(b_.selected_row.value().to_int64()))
            held_.steps |= kLinesLoaded;
        else if (!ok())
            held_.refusal = result_number();
    }

    // "PARCELAS-OC": nothing.
    void installments() {}

    // ---- the generation
    // P "WIN-PURP0009": the order, its lines and deliveries in one
    // transaction.
    void generate() {
        if (held_.steps != kAllHeld || !same_collection() ||
            held_.row != static_cast<std::size_t>(b_.selected_row.value().to_int64()) ||
            b_.line_count.value().is_zero()) {
            set_result(held_.refusal ? held_.refusal : messages::kRecordNotFound);
            return;
        }
        if (!order_codes_registered()) return;
        set_result(0);
        wait_indicator(true);
        int refusal = 0;
        const bool committed = frame::save_or_restore(context(), std::tie(b_), [&] {
            refusal = write_order();
            return refusal;
        });
        if (!committed) {
            set_result(refusal ? refusal : messages::kRecordNotFound);
        }
        release_tables({"SUPACOCD", "SUPARCCD", "SUPAOCCD"});
        held_ = {};
        wait_indicator(false);
    }

    int write_order() {
        Text<1> writer_mode("I");
        const OrderHeaderInsert header{
            .order_type = b_.h_order_type, .order_number = b_.h_order_number, .revision = b_.h_revision,
            .supplier_type = b_.h_supplier_type, .supplier = b_.h_supplier, .offer = b_.h_reference,
            .buyer = b_.buyer, .expediter = b_.h_expediter, .delivery_place = b_.h_delivery,
            .billing_place = b_.h_billing, .collection_place = b_.h_collection, .freight = b_.h_freight,
            .carrier = b_.h_carrier, .payment_term = b_.h_payment, .issue_date = b_.h_order_date,
            .user = session_->user_id, .mode = writer_mode};
        if (call_order_writer(header, routine_tail()) != 0)
            return messages::kRecordNotFound;
        {
            Text<1> one("1"), m("M");
            Text<8> id(kPurp0009Spec.program_id), table("SUPAOCCD");
            Text<80> key(b_.h_order_type.str() + b_.h_order_number.str());
            routine(frame::kRecordLock, one, m, session_->user_id, id, table, key, b_.result);
            if (!ok()) return result_number();
        }
        const auto count = static_cast<std::size_t>(b_.line_count.value().to_int64());
        for (std::size_t n = 0; n < count && n < kOrderLineRows; ++n) {
            as_record<OrderLineRow>(b_.current_line) =
                field_at<OrderLineRow>(b_.lines.bytes(), n * sizeof(OrderLineRow));
            b_.h_line_sequence.set(Decimal((b_.h_line_sequence.value().to_int64() + 1) % 100));
            if (write_line() != 0) return messages::kRecordNotFound;
        }
        return 0;
    }

    int write_line() {
        Text<1> c221(b_.company_values[1].view()), c226(b_.company_values[5].view()), c225("N");
        // The writers get copies of the current line's fields.
        const OrderLineRow& l = as_record<OrderLineRow>(b_.current_line);
        Num<2> line = l.line_number;
        Text<16> item = l.body.item;
        Text<50> line_text_50;
        Text<2> desc_revision = l.body.desc_revision;
        Text<4> unit = l.body.unit;
        Text<11> account = l.body.account;
        Num<10> requisition = l.body.requisition;
        Num<2> revision;
        text_store(revision.bytes(), l.body.revision.view());
        Num<8> issue = l.body.issue_date, effective = l.body.effective_date;
        Text<15> application = l.body.application;
        Text<2> destination = l.body.destination;
        Text<8> requester = l.body.requester;
        Num<8, 7> factor{Decimal(1)};
        Text<5> currency = l.body.currency;
        Num<10, 2> price = l.body.unit_price;
        SNum<10, 2> zero1, zero2;
        Num<2, 2> rate = l.item_rate;
        Num<8> quotation_date = l.body.quotation_date;
        Text<2> trailing = l.filler;
        Text<10> commodity = l.body.commodity;
        Num<10, 2> value = l.body.line_value;
        Num<8, 3> open = l.body.open_quantity;
        Num<2> installments = l.body.installments;
        Text<1> writer_mode("I");
        const OrderLineInsert order_line{
            .param_221 = c221, .param_226 = c226, .param_225 = c225, .order_type = b_.h_order_type,
            .order_number = b_.h_order_number, .issue_date = b_.h_order_date, .supplier_type = b_.h_supplier_type,
            .supplier = b_.h_supplier, .payment_term = b_.h_payment, .line = line, .item = item,
            .supplier_item = line_text_50, .drawing_revision = desc_revision, .stock_unit = unit,
            .account = account, .requisition = requisition, .requisition_revision = revision,
            .requisition_issued = issue, .requisition_effective = effective, .application = application,
            .destination = destination, .requester = requester, .purchase_unit = unit, .factor = factor,
            .currency = currency, .unit_value = price, .value_1 = zero1, .value_2 = zero2, .ipi = rate,
            .base_date = quotation_date, .reference = trailing, .line_count = b_.h_line_sequence,
            .buyer = b_.buyer, .commodity = commodity, .requisition_value = value, .user = session_->user_id};
        return insert_generated_line(order_line,
                                     {.open_quantity = open, .installments = installments,
                                      .default_currency = b_.params_228, .mode = writer_mode},
                                     routine_tail());
    }

    // ---- releases
    void release_collection() { release_tables({"SUPACOCD", "SUPARCCD"}); }

    // ---- end
    void save_settings() override {
        cancel(kReader);
        settings_record().order_type = b_.order_type;
        write_order_settings();
    }

    struct Holding {
        std::string collection;  // the collection the steps are for
        unsigned steps = 0;      // Held bits
        std::size_t row = 0;     // the comparison row the header is for
        int refusal = 0;         // the last refusal's message
    };

    Holding held_;

public:
    static constexpr auto events = order_events({
        {'R', "WIN-PURP0009", &PURP0009::prime_quotations},
        {'R', "WIN1-PURP0009", &PURP0009::lists},
        {'C', "WIN-LKPW0097", &PURP0009::lookup},
        {'C', "WIN-LKPW0005", &PURP0009::lookup},
        {'C', "WIN-LKPW0051", &PURP0009::lookup},
        {'C', "WIN-LKPW0083", &PURP0009::lookup},
        {'C', "WIN-LKPW0084", &PURP0009::lookup},
        {'C', "WIN-LKPW0056", &PURP0009::lookup},
        {'C', "WIN1-PURP0009", &PURP0009::describe_choices},
        {'C', "NUMERO-COLETA", &PURP0009::read_collection},
        {'C', "COD-EMPRESA", &PURP0009::read_rows},
        {'C', "HEADER-OC", &PURP0009::build_header},
        {'C', "LINHAS-OC", &PURP0009::load_lines},
        {'C', "PARCELAS-OC", &PURP0009::installments},
        {'P', "WIN-PURP0009", &PURP0009::generate},
        {'B', "SUPACOCD", &PURP0009::release_collection},
    });
};
ERP_REGISTER_SCREEN(PURP0009, kPurp0009Spec, routines::PURP0009);

}  // namespace
}  // namespace purp0009_local
}  // namespace erp::pur
