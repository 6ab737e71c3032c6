// PURP0010 orders from requisitions. A buyer (his list, his settings) and
// an optional range of issue dates list his open requisitions (PURV0010);
// for the row worked on the screen proposes a supplier, from the cheapest
// current quotation (CHK00050 "3") or the item's last purchase (CHK00156
// "2"), that supplier's last order data (CHK00156 "4", or the defaults
// where they are forced), and whether the line joins the supplier's open
// order (CHK00149 "3", "4") or opens a new one. The save generates that one
// row: the header (DA053N01, number drawn by the writer, or the open
// order's revision through DA053C02), the line (DA056N01), its delivery
// (DA057N02) and its entry in the list of generated lines (CHK00243), all in
// one transaction (db::run_save): a failing writer, lock or statement rolls
// everything back, the row stays in the grid and the failure shows. The
// list is printed at once by PURI0010 with the heading in "SUPLOCGE".
//
// Before it writes, the buyer and the defaults of a new order (places,
// freight condition, carrier) are checked again against their registers:
// one no register holds refuses the save, named with its field, the cursor
// on it, the row kept, nothing written.
//
// A row is generated only after "BLOQUEIO-RC" (the requisition held) and
// "TESTA-LINHA1" to "TESTA-LINHA3" answered "00000" for the row on screen
// ("MONTA-TELA" and "NUMERO-RC" start again); anything else writes nothing
// and shows the refusal (3 "Registro não cadastrado" when there was none).
// A row with nothing open is refused (244). An open order's revision rises
// once per query when the company parameters say so.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>

#include "pgms/PUR/PURP0010.hpp"
#include "messages/0200.hpp"
#include "messages/0800.hpp"
#include "messages/1800.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PUR/order_reads.hpp"
#include "pgms/PUR/order_making_screen.hpp"
#include "pgms/PUR/order_settings.hpp"
#include "pgms/PUR/purchase_order_writers.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/common/order_check_calls.hpp"
#include "pgms/common/purchase_history_call.hpp"
#include "pgms/common/quotation_call.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/print_submit.hpp"
#include "pgms/frame/save_bracket.hpp"
#include "pgms/frame/session_screen.hpp"
#include "routines/CBX/CBXP0010.hpp"
#include "routines/CHK/CHK00116.hpp"
#include "routines/CHK/CHK00200.hpp"
#include "routines/CHK/CHK00207.hpp"
#include "routines/PUR/PURP0010.hpp"
#include "routines/PUR/PURV0010.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0007.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "routines/UPD/DA053C02.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::pur {
namespace purp0010_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;
using B = Purp0010Block;

inline constexpr std::string_view kReader = routines::PURV0010;
inline constexpr std::string_view kServerDate = routines::STDR0033;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kDateOrder = routines::STDR0006;
inline constexpr std::string_view kTempFile = routines::STDR0039;
inline constexpr std::string_view kRunNow = routines::STDR0007;
inline constexpr std::string_view kRequisitionSupplier = routines::CHK00116;
inline constexpr std::string_view kItemValue = routines::CHK00200;
inline constexpr std::string_view kExpediter = routines::CHK00207;
inline constexpr std::string_view kBuyers = routines::CBXP0010;
inline constexpr std::string_view kHeaderRevision = routines::DA053C02;
inline constexpr std::string_view kListRun = "PURI0010";
inline constexpr std::string_view kListFile = "SUPLOCGE";
inline constexpr std::string_view kListTitle = "Relação de Ordens de Compra Geradas";

// What the print-options window GENP0018 reads and answers in the session
// record's copy, from START-MODE on: the print option, then the caller's id.
struct PrintWindowStart {
    Text<2> print_option;  // 186
    Text<8> caller_id;     // 188
    Text<190> kept;        // 196
};
static_assert(sizeof(PrintWindowStart) == sizeof(SessionRecord) - offsetof(SessionRecord, start_mode) &&
              offsetof(PrintWindowStart, caller_id) == 2);

// The generated orders of one query: GENERATED-ORDERS, 999 entries, the
// first 998 searched.
inline constexpr std::size_t kGeneratedOrders = 999, kGeneratedSearched = 998;

constexpr KeyPiece piece(std::size_t offset, std::size_t width, std::size_t position) {
    return {offset, width, position};
}
constexpr KeyPiece kSupplierKey = piece(offsetof(B, supplier_type), 6, 1);
constexpr KeyPiece kItemKey = piece(offsetof(B, item), 16, 2);
constexpr KeyPiece kApplicationKey = piece(offsetof(B, application), 15, 1);
constexpr KeyPiece kRequisitionKey = piece(offsetof(B, requisition), 10, 1);
constexpr KeyPiece kBuyerKey = piece(offsetof(B, buyer), 2, 1);
constexpr KeyPiece kFreightKey = piece(offsetof(B, default_freight), 3, 1);
constexpr KeyPiece kLookupCode = piece(offsetof(B, lookup_code), 2, 1);

inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0005", "LKPW0005", '3', kSupplierKey, kSupplierKey, true},
    {"WIN-LKPW0034", "LKPW0034", '3', kItemKey, {}, true},
    {"WIN-LKPW0053", "LKPW0053", '1', kApplicationKey, {}, true},
    {"WIN-LKPW0055", "LKPW0055", '1', kRequisitionKey, {}, true},
    {"WIN-LKPW0113", "LKPW0113", '1', kBuyerKey, kBuyerKey, true},
    {"WIN-LKPW0142", "LKPW0142", '1', kFreightKey, kFreightKey, true},
    {"WIN-LKPW0145", "LKPW0145", '1', kLookupCode, kLookupCode, true},
};

// The checks a row must pass, in order, before it is generated.
enum RowCheck : unsigned { kHeld = 1, kLine1 = 2, kLine2 = 4, kLine3 = 8, kAllChecks = 15 };

template <std::size_t N>
void zero(Num<N>& n) { n.clear(); }

class PURP0010 : public OrderMakingScreen<PURP0010, B, Purp0010Settings> {
public:
    PURP0010() : OrderMakingScreen(kPurp0010Spec) {}

private:
    friend OrderMakingScreen;
    static constexpr const auto& kLookupTable = kLookups;

    // ---- start
    void reset_own() {
        start_settings_.clear();
        print_option_.clear();
        buyer_status_.clear();
        generated_.fill({});
        checks_ = {};
    }

    // R "PRINCIPAL": settings, a new list of generated lines, the lists and
    // the defaults.
    void start() override {
        const bool found = read_order_settings();
        start_settings_ = found ? settings_ : Text<80>();
        if (found)
            take_settings();
        else
            default_settings();
        b_.list_operation.set("N");
        generated_list();
        main_window();
        lists();
        if (!ok()) return;
        if (!found) {
            take_first_entry(b_.buyer, b_.buyer_list);
            first_list_defaults();
        } else {
            const Purp0010Settings& s = settings_record();
            b_.buyer = s.buyer;
            order_defaults().take_places(s.defaults);
        }
        b_.list_op.set("D");
        buyers();
        if (!ok()) return;
        describe();
        set_result(0);
    }

    void take_settings() {
        const Purp0010Settings& s = settings_record();
        b_.buyer = s.buyer;
        print_option_ = s.print_option;
        b_.screen_option = s.screen_option;
        b_.list_generated = s.list_generated;
        b_.add_to_open_order = s.add_to_open_order;
        b_.use_quotation = s.use_quotation;
        for (std::size_t i = 0; i < 4; ++i) b_.force[kForceDelivery + i] = s.force_places[i];
        b_.force[kForceCarrier] = s.force_carrier;
        b_.force[kForceType] = s.force_type;
        b_.default_order_type = s.default_order_type;
        text_store(b_.quotation_limit.bytes(), s.quotation_limit.view());
        text_store(b_.order_limit.bytes(), s.order_limit.view());
        for (auto* n : {&b_.quotation_limit, &b_.order_limit})
            if (!n->is_numeric()) n->clear();
    }

    void default_settings() {
        print_option_.set("12");
        b_.screen_option.set("N");
        b_.list_generated.set("S");
        b_.add_to_open_order.set("1");
        b_.use_quotation.set("1");
        for (auto& f : b_.force) f.set("0");
        b_.default_order_type.clear();
        b_.quotation_limit.clear();
        b_.order_limit.clear();
        b_.default_carrier.clear();
    }

    // R "WIN-PURP0010": the buyer list, the company parameters, the
    // quotation routine's value columns.
    void main_window() {
        if (!ok()) return;
        call(kBuyers, b_.list_op, b_.buyer, b_.buyer_name, buyer_status_, b_.buyer_count, b_.buyer_list, b_.result,
             session_->database_type, env_, conn_);
        if (!ok()) return;
        if (!read_company()) return;
        Text<1> zero_code("0");
        quotation_call(zero_code);
    }

    // The defaults of a new order, their texts, the carrier's answer.
    OrderDefaultsFields order_defaults() {
        return {b_.default_delivery, b_.default_billing, b_.default_collection, b_.default_freight,
                b_.default_carrier};
    }
    OrderDefaultsTexts default_texts() {
        return {b_.default_delivery_text, b_.default_billing_text, b_.default_collection_text,
                b_.default_freight_text, b_.default_carrier_name};
    }
    Text<1>& carrier_answer() { return b_.carrier_check; }

    char cv(std::size_t position) const {
        switch (position) {
            case 2: return b_.company_values[0].data()[0];
            case 221: return b_.company_values[1].data()[0];
            case 222: return b_.company_values[2].data()[0];
            case 224: return b_.company_values[3].data()[0];
            case 225: return b_.company_values[4].data()[0];
            case 226: return b_.company_values[5].data()[0];
            case 1: return b_.company_values[7].data()[0];
            case 238: return b_.company_values[13].data()[0];
            default: return ' ';
        }
    }

    // ---- field events
    void buyers() {
        if (!ok()) return;
        call(kBuyers, b_.list_op, b_.buyer, b_.buyer_name, buyer_status_, b_.buyer_count, b_.buyer_list, b_.result,
             session_->database_type, env_, conn_);
        if (ok() && b_.list_op == "C" && buyer_status_ == "N") set_result(messages::kBuyerInactive);
    }
    void date_check(Num<8>& date) {
        if (ok() && !date.value().is_zero()) call(kDateCheck, date, b_.result);
    }
    void issue_from() { date_check(b_.date_from); }
    void issue_to() {
        if (!ok()) return;
        if (b_.date_from.value().is_zero() && !b_.date_to.value().is_zero()) call(kDateCheck, b_.date_to, b_.result);
        if (ok() && !b_.date_from.value().is_zero() && !b_.date_to.value().is_zero())
            call(kDateOrder, b_.date_from, b_.date_to, b_.result);
    }
    void quotation_limit() { date_check(b_.quotation_limit); }
    void order_limit() { date_check(b_.order_limit); }

    // ---- the grid
    // "NUMERO-RC": the buyer's open requisitions; a new query.
    void query() {
        if (!ok()) return;
        generated_.fill({});
        checks_ = {};
        wait_indicator(true);
        Text<1> effective(std::string(1, cv(222)));
        Text<8> id(kPurp0010Spec.program_id);
        call(kReader, b_.event, b_.buyer, b_.date_from, b_.date_to, effective, b_.requisition_count,
             b_.requisition_table, session_->user_id, id, b_.mode, b_.result, session_->company, session_->unit,
             session_->database_type, env_, conn_);
        wait_indicator(false);
    }

    // "NUMERO-RC1": the first row, or none to generate.
    void first_row() {
        if (!ok()) return;
        if (b_.requisition_count.value().is_zero())
            set_result(messages::kNoRequisitionsForOrders);
        else
            b_.current_row.set(Decimal(1));
    }

    std::size_t row_index() const {
        return static_cast<std::size_t>(b_.current_row.value().to_int64() % 100000);
    }
    std::size_t row_count() const { return static_cast<std::size_t>(b_.requisition_count.value().to_int64()); }
    // Row n of the requisition table, from 1.
    RequisitionRow& row_at(std::size_t n) {
        return field_at<RequisitionRow>(b_.requisition_table.bytes(), (n - 1) * sizeof(RequisitionRow));
    }
    bool row_on_screen() const { return row_index() >= 1 && row_index() <= row_count(); }

    // "MONTA-TELA": the row into the line fields.
    void show_row() {
        checks_ = {};
        for (auto& f : b_.row_flags) f.clear();
        if (!row_on_screen()) return;
        const RequisitionRow& r = row_at(row_index());
        text_store(b_.requisition.bytes(), r.number.view());
        b_.item.set(r.item.view());
        text_store(b_.issue_date.bytes(), r.issue_date.view());
        b_.application.set(r.application.view());
        b_.unit.set(r.unit.view());
        text_store(b_.open_quantity.bytes(), r.open_quantity.view());
        b_.description.set(r.description.view());
        b_.origin.set(r.origin.view());
        b_.application_status.set(r.app_status.view());
        checks_.requisition = b_.requisition.str();
    }

    // A check of the row on screen passed (in order) or refused. No current
    // quotation (855) is no refusal: the last purchase is looked for next.
    void passed(unsigned step) {
        if (ok() || (step == kLine1 && result_is(b_.result, messages::kNoQuotationForItem))) {
            if (checks_.requisition == b_.requisition.str() && (checks_.passed | step) == step * 2 - 1)
                checks_.passed |= step;
        } else {
            checks_.passed &= step - 1;
            checks_.refusal = static_cast<int>(b_.result.value().to_int64());
        }
    }

    // "BLOQUEIO-RC": the requisition held.
    void hold_requisition() {
        if (!ok()) return;
        lock("SUPARCCD", b_.requisition.view());
        passed(kHeld);
    }

    void lock(std::string_view table, std::string_view key) {
        Text<1> one("1"), m("M");
        Text<8> id(kPurp0010Spec.program_id), name(table);
        Text<80> k(key);
        routine(frame::kRecordLock, one, m, session_->user_id, id, name, k, b_.result);
    }

    // "TESTA-LINHA1": the cheapest current quotation.
    void line_check_1() {
        if (!ok()) return;
        b_.supplier_type.clear();
        b_.supplier.clear();
        b_.supplier_name.clear();
        b_.expediter.clear();
        b_.supplier_status.clear();
        b_.quotation_date.clear();
        b_.lead_time.clear();
        b_.unit_price.clear();
        b_.currency.clear();
        b_.payment.clear();
        b_.payment_text.clear();
        b_.supplier_item.clear();
        clear_order_fields();
        b_.quotation_taken.set("N");
        b_.open_order_found.set("N");
        if (b_.uses_quotation()) {
            Text<1> three("3");
            Num<8, 3> quoted;
            b_.quotation_date = b_.quotation_limit;
            quotation_call(three, &quoted);
            if (ok()) {
                b_.quotation_taken.set("S");
                if (!quoted.value().is_zero())
                    b_.unit_price.set(divide(b_.unit_price.value(), quoted.value(), 2));
            }
        }
        passed(kLine1);
    }

    void clear_order_fields() {
        b_.order_type.clear();
        b_.order_number.clear();
        b_.order_revision.clear();
        b_.order_reference.clear();
        b_.order_date.clear();
        b_.line_counter.clear();
        b_.delivery_place.clear();
        b_.billing_place.clear();
        b_.collection_place.clear();
        b_.freight.clear();
        b_.carrier.clear();
        b_.order_line.clear();
        b_.order_unit.clear();
        b_.factor.clear();
        b_.order_currency.clear();
        b_.order_price.clear();
        b_.value_1.clear();
        b_.value_2.clear();
        b_.item_rate.clear();
        b_.order_quotation_date.clear();
        b_.order_blank.clear();
    }

    // CHK00050 with the screen's quotation fields.
    void quotation_call(Text<1>& code, Num<8, 3>* quoted = nullptr) {
        Num<8, 3> quantity;
        Num<8> since(b_.quotation_limit.value());
        Text<2> expediter, status;
        Num<8> date = b_.quotation_date;
        pgms::call_quotations({.function = code, .item = b_.item, .supplier_type = b_.supplier_type,
                               .supplier = b_.supplier, .date = date, .price = b_.unit_price,
                               .lead_time = b_.lead_time, .supplier_item = b_.supplier_item, .quantity = quantity,
                               .currency = b_.currency, .payment_term = b_.payment,
                               .supplier_name = b_.supplier_name, .supplier_dili = expediter,
                               .supplier_status = status, .term_text = b_.payment_text,
                               .wanted_quantity = b_.open_quantity, .quotes_since = since, .result = b_.result,
                               .tail = routine_tail()});
        if (code == "3" && ok()) {
            b_.quotation_date = date;
            b_.expediter = expediter;
            b_.supplier_status = status;
        }
        if (quoted) *quoted = quantity;
    }

    // "TESTA-LINHA2": the last purchase when no quotation was taken; the
    // expediter must be active.
    void line_check_2() {
        if (!ok()) return;
        if (b_.quotation_is_not_taken()) {
            Text<1> two("2");
            history(two);
        }
        if (ok()) {
            Text<1> one("1");
            Text<80> x80;
            Text<20> name;
            Text<1> active;
            Text<50> x50;
            routine(kExpediter, one, b_.expediter, x80, name, active, x50, b_.result);
            if (ok() && active == "N") set_result(messages::kSelectedCompanyExpediterInactive);
        }
        passed(kLine2);
        if (!ok()) release_tables({"SUPARCCD"});
    }

    // CHK00156 for the item and the proposed supplier: "2" the last
    // purchase, "4" the supplier's last order's places and carrier.
    void history(Text<1>& code) {
        pgms::PurchaseHistoryAnswers answers;
        answers.any_supplier.set(std::string(1, cv(2)));
        answers.since = b_.order_limit;
        pgms::PurchaseHistoryCall c = answers.call(code, b_.item, b_.result, routine_tail());
        c.supplier_type = b_.supplier_type;
        c.supplier = b_.supplier;
        c.order_type = b_.order_type;
        c.order_number = b_.order_number;
        c.delivery_place = b_.delivery_place;
        c.billing_place = b_.billing_place;
        c.collection_place = b_.collection_place;
        c.transport_terms = b_.freight;
        c.carrier = b_.carrier;
        c.supplier_dili = b_.expediter;
        c.payment_term = b_.payment;
        c.currency = b_.currency;
        c.price = b_.unit_price;
        c.date = b_.quotation_date;
        c.term_text = b_.payment_text;
        c.supplier_name = b_.supplier_name;
        c.supplier_status = b_.supplier_status;
        pgms::call_purchase_history(c);
    }

    // "DADOS-COMPRA": the supplier's last order's data, the defaults where
    // there is none or where they are forced.
    void purchase_data() {
        if (!ok()) return;
        Text<1> four("4");
        history(four);
        const bool none = !ok();
        set_result(0);
        const auto forced = [&](Purp0010Force f) { return none || b_.forces(f); };
        if (forced(kForceType)) b_.order_type = b_.default_order_type;
        if (forced(kForceDelivery)) b_.delivery_place = b_.default_delivery;
        if (forced(kForceBilling)) b_.billing_place = b_.default_billing;
        if (forced(kForceCollection)) b_.collection_place = b_.default_collection;
        if (forced(kForceFreight)) b_.freight = b_.default_freight;
        if (forced(kForceCarrier)) b_.carrier = b_.default_carrier;
    }

    // "TESTA-LINHA3": the requisition's data, the supplier for it, the
    // open order to join (held) or a new one, the line's values.
    void line_check_3() {
        if (!ok()) return;
        if (b_.open_quantity.value().is_zero()) set_result(messages::kOrderedQuantityZero);
        if (ok()) requisition_data();
        if (ok()) {
            Text<1> c("C");
            Num<10> work;
            routine(kRequisitionSupplier, c, work, b_.supplier_type, b_.supplier, b_.requisition, b_.result);
        }
        if (ok()) {
            item_rate();
            if (b_.effective_date.value().is_zero()) {
                Text<1> function(std::string(1, cv(238)));
                routine(kItemValue, function, b_.item, b_.requested, b_.stock_value, b_.result);
            }
        }
        if (ok() && b_.adds_to_open_order()) open_order();
        if (ok() && b_.open_order_is_found() && cv(1) == 'S') {
            // The application goes as the person code and takes back its
            // status.
            Text<1> six("6");
            Num<10> number_6;
            Text<2> revision, code_17;
            Text<4> unit;
            Num<8, 7> factor;
            Text<5> currency;
            Num<10, 2> price;
            SNum<10, 2> added_1, added_2;
            Num<2, 2> rate;
            Num<8> date;
            Num<2> number_18, instalment;
            Text<55> description;
            Text<8> id(kPurp0010Spec.program_id);
            pgms::call_order_line({.function = six, .order_type = b_.order_type, .order_number = b_.order_number,
                                   .line = b_.order_line, .item = b_.item, .number_6 = number_6,
                                   .revision = revision, .person_code = b_.application, .unit = unit,
                                   .factor = factor, .currency = currency, .unit_price = price,
                                   .added_value_1 = added_1, .added_value_2 = added_2, .rate = rate, .date = date,
                                   .code_17 = code_17, .number_18 = number_18, .instalment = instalment,
                                   .person_status = b_.application_status, .description = description,
                                   .user_id = session_->user_id, .program = id, .result = b_.result,
                                   .tail = routine_tail()});
        }
        if (ok() && b_.open_order_is_found()) lock("SUPAOCCD", order_key());
        if (ok() && b_.open_order_is_found() && cv(224) == 'S' && register_order())
            b_.order_revision.set(Decimal((b_.order_revision.value().to_int64() + 1) % 100));
        if (ok()) line_values();
        passed(kLine3);
        if (!ok()) release_tables({"SUPARCCD", "SUPAOCCD"});
    }

    void requisition_data() {
        Text<1> two("2");
        Text<1> indicator;
        Text<2> buyer;
        call_reader(RequisitionRead{.operation = two, .requisition = b_.requisition,
                                    .revision = b_.requisition_revision, .item = b_.item,
                                    .drawing_revision = b_.desc_revision, .description = b_.description,
                                    .commodity = b_.commodity, .issued = b_.issue_date,
                                    .effective = b_.effective_date, .account = b_.account,
                                    .application = b_.application, .application_ind = indicator,
                                    .allows_order = b_.allows_order, .destination = b_.destination,
                                    .destination_name = b_.destination_name, .unit = b_.unit,
                                    .requester = b_.requester, .buyer = buyer, .instalments = b_.installments,
                                    .quantity = b_.requested, .result = b_.result},
                    routine_tail());
    }

    void item_rate() {
        // The IPI rate goes straight into the screen's field; the read's
        // result is not looked at.
        Text<1> three("3");
        Num<5> rc;
        pgms::ItemFiscalAnswers answers;
        pgms::ItemFiscalCall c = answers.call(three, b_.item, rc, routine_tail());
        c.ipi_rate = b_.item_rate;
        pgms::call_item_fiscal(c);
    }

    // CHK00149 "4" (company parameter 1 "S") or "3": the supplier's open
    // order and the new line in it; none: a new order.
    void open_order() {
        Text<1> function(cv(1) == 'S' ? "4" : "3");
        const OrderDefaultsSetting& kept = field_at<Purp0010Settings>(start_settings_.bytes()).defaults;
        Text<2> p1(kept.delivery), p2(kept.billing), p3(kept.collection);
        Text<3> p4(kept.freight);
        Text<1> flag_13, kind, read_option;
        Num<5> number_14;
        Num<15> cnpj;
        Num<11> cpf;
        Text<20> supplier_name, buyer_name;
        pgms::call_order_check({.function = function, .order_type = b_.order_type, .order_number = b_.order_number,
                                .revision = b_.order_revision, .supplier_type = b_.supplier_type,
                                .supplier = b_.supplier, .buyer = b_.buyer, .expediter = b_.expediter,
                                .code_9 = p1, .code_10 = p2, .code_11 = p3, .code_12 = p4, .flag_13 = flag_13,
                                .number_14 = number_14, .payment_term = b_.payment, .date_16 = b_.order_date,
                                .number_17 = b_.line_counter, .line = b_.order_line, .supplier_cnpj = cnpj,
                                .supplier_cpf = cpf, .supplier_kind = kind, .supplier_name = supplier_name,
                                .buyer_name = buyer_name, .read_option = read_option,
                                .person_code = b_.application, .result = b_.result, .tail = routine_tail()});
        if (ok()) {
            b_.open_order_found.set("S");
        } else {
            set_result(0);
            b_.open_order_found.set("N");
        }
    }

    std::string order_key() const { return b_.order_type.str() + b_.order_number.str(); }

    // GENERATED-ORDERS: true when the order was not there and has been
    // entered now.
    bool register_order() {
        const std::string key = order_key();
        for (std::size_t i = 0; i < kGeneratedSearched; ++i) {
            if (generated_[i] == key) return false;
            if (generated_[i].empty()) {
                generated_[i] = key;
                return true;
            }
        }
        return false;
    }

    void line_values() {
        if (b_.open_order_is_missing()) {
            Text<21> now;
            routine(kServerDate, now);
            const std::string_view v = now.view();
            b_.order_date.set(Decimal(0));
            text_store(b_.order_date.bytes(), pgms::ymd_as_dmy(v));
            second_line_flag_ = 'N';
        } else {
            second_line_flag_ = cv(226);
        }
        for (auto* n : {&b_.line_counter, &b_.order_line})
            for (char& c : n->b)
                if (c < '0' || c > '9') c = '0';
        b_.order_unit = b_.unit;
        b_.factor.set(Decimal(1));
        b_.order_currency = b_.currency;
        b_.order_price = b_.unit_price;
        b_.order_quotation_date = b_.quotation_date;
    }

    // "EXCLUI-LINHA": the row leaves the grid.
    void drop_row() {
        const std::size_t n = row_index(), count = row_count();
        if (n < 1 || n > count) return;
        for (std::size_t i = n; i < count && i <= 999; ++i) row_at(i) = row_at(i + 1);
        row_at(count) = RequisitionRow{};
        b_.requisition_count.set(Decimal(static_cast<long long>(count - 1)));
        if (n > count - 1) b_.current_row.set(Decimal(static_cast<long long>(count - 1)));
        checks_ = {};
    }

    // ---- the save
    // P "WIN-PURP0010": by screen mode "P" (generate, drop, step back), "I"
    // (generate, drop) or "E" (drop only).
    void save() {
        blank_field_flags();
        const char mode = b_.mode.view()[0];
        if (mode != 'P' && mode != 'I' && mode != 'E') return;
        if (mode == 'E') {
            drop_row();
            release_tables({"SUPARCCD", "SUPAOCCD"});
            return;
        }
        if (!row_on_screen() || checks_.passed != kAllChecks || checks_.requisition != b_.requisition.str() ||
            checks_.requisition != row_at(row_index()).number.view()) {
            set_result(checks_.refusal ? checks_.refusal : messages::kRecordNotFound);
            return;
        }
        if (!order_codes_registered({code_field("COMPRADOR", "Comprador", b_.buyer, b_.buyer_name)})) return;
        set_result(0);
        int refusal = 0;
        const bool committed = frame::save_or_restore(context(), std::tie(b_, generated_), [&] {
            refusal = generate();
            return refusal;
        });
        if (!committed) {
            set_result(refusal ? refusal : messages::kRecordNotFound);
            release_tables({"SUPARCCD", "SUPAOCCD"});
            checks_ = {};
            return;
        }
        drop_row();
        if (mode == 'P' && !b_.current_row.value().is_zero())
            b_.current_row.set(b_.current_row.value() - Decimal(1));
        release_tables({"SUPARCCD", "SUPAOCCD"});
    }

    // The row's order line with its delivery and its entry in the list. A
    // non-zero answer: the message to show (the transaction goes back).
    int generate() {
        Text<1> marker("I");
        if (b_.open_order_is_found()) {
            if (erp::call(kHeaderRevision, b_.order_type, b_.order_number, b_.order_revision, session_->user_id,
                          session_->company, session_->unit, session_->database_type, env_, conn_) != 0)
                return messages::kRecordNotFound;
        } else {
            b_.order_number.clear();
            const OrderHeaderInsert header{
                .order_type = b_.order_type, .order_number = b_.order_number, .revision = b_.order_revision,
                .supplier_type = b_.supplier_type, .supplier = b_.supplier, .offer = b_.order_reference,
                .buyer = b_.buyer, .expediter = b_.expediter, .delivery_place = b_.delivery_place,
                .billing_place = b_.billing_place, .collection_place = b_.collection_place, .freight = b_.freight,
                .carrier = b_.carrier, .payment_term = b_.payment, .issue_date = b_.order_date,
                .user = session_->user_id, .mode = marker};
            if (call_order_writer(header, routine_tail()) != 0)
                return messages::kRecordNotFound;
            lock("SUPAOCCD", order_key());
            if (!ok()) return static_cast<int>(b_.result.value().to_int64());
            register_order();
            b_.line_counter.set(Decimal(1));
            b_.order_line.set(Decimal(1));
        }
        Text<1> c221(std::string(1, cv(221))), second(std::string(1, second_line_flag_)),
            c225(std::string(1, cv(225)));
        Text<5> c228(std::string_view(b_.company_values[8].data(), 5));
        const OrderLineInsert line{
            .param_221 = c221, .param_226 = second, .param_225 = c225, .order_type = b_.order_type,
            .order_number = b_.order_number, .issue_date = b_.order_date, .supplier_type = b_.supplier_type,
            .supplier = b_.supplier, .payment_term = b_.payment, .line = b_.order_line, .item = b_.item,
            .supplier_item = b_.supplier_item, .drawing_revision = b_.desc_revision, .stock_unit = b_.unit,
            .account = b_.account, .requisition = b_.requisition, .requisition_revision = b_.requisition_revision,
            .requisition_issued = b_.issue_date, .requisition_effective = b_.effective_date,
            .application = b_.application, .destination = b_.destination, .requester = b_.requester,
            .purchase_unit = b_.order_unit, .factor = b_.factor, .currency = b_.order_currency,
            .unit_value = b_.order_price, .value_1 = b_.value_1, .value_2 = b_.value_2, .ipi = b_.item_rate,
            .base_date = b_.order_quotation_date, .reference = b_.order_blank, .line_count = b_.line_counter,
            .buyer = b_.buyer, .commodity = b_.commodity, .requisition_value = b_.stock_value,
            .user = session_->user_id};
        if (insert_generated_line(line,
                                  {.open_quantity = b_.open_quantity, .installments = b_.installments,
                                   .default_currency = c228, .mode = marker},
                                  routine_tail()) != 0)
            return messages::kRecordNotFound;
        if (b_.open_order_is_found()) marker.set("A");
        b_.list_operation.set("I");
        if (b_.list_is_generated()) {
            list_call(marker);
            if (!ok()) return static_cast<int>(b_.result.value().to_int64());
        }
        return 0;
    }

    void list_call(Text<1>& marker) {
        call_reader(GeneratedLineList{.operation = b_.list_operation, .requisition = b_.requisition, .item = b_.item,
                                      .description = b_.description, .origin = b_.origin, .unit = b_.unit,
                                      .open_quantity = b_.open_quantity, .order_type = b_.order_type,
                                      .order_number = b_.order_number, .order_line = b_.order_line,
                                      .supplier_type = b_.supplier_type, .supplier = b_.supplier,
                                      .supplier_name = b_.supplier_name, .line_mode = marker,
                                      .list_number = b_.list_number, .result = b_.result},
                    {arg(session_->database_type), env_, conn_});
    }

    void generated_list() {
        if (!ok()) return;
        Text<1> marker("I");
        list_call(marker);
    }

    // ---- the list's print
    // "IMPRIMIR": the heading in "SUPLOCGE", PURI0010 run at once.
    void print() {
        if (!b_.list_is_generated()) return;
        wait_indicator(true);
        Text<1> kind("N");
        Text<8> id(kPurp0010Spec.program_id), base(kListFile);
        Text<256> path;
        call(kTempFile, kind, id, base, path, session_->database_type, env_, conn_);
        Text<80> record(session_->heading.view());
        files::LineFile file(files::native_path(path.view()));
        files::FileStatus st = file.open(files::OpenMode::output);
        if (st.ok()) st = file.write(record.view());
        const files::FileStatus closed = file.close();
        if (st.ok()) st = closed;
        if (!st.ok()) file_failed(kListFile, st);
        Text<1> mode("I");
        Text<3> run_kind("I" + print_option_.str());
        Text<8> program(kListRun);
        call(kRunNow, mode, run_kind, path, program, id, b_.result, session_->user_id, session_->company,
             session_->unit, session_->database_type, env_, conn_);
        cancel(kRunNow);
        wait_indicator(false);
        b_.list_number.clear();
    }

    // I: the print options (GENP0018) with the session record's copy.
    void on_other(char letter) override {
        if (letter != 'I') return SessionScreen::on_other(letter);
        open_called(frame::kPrintOptionsWindow, [&](const std::string& path) {
            frame::sub_screen_copy(*session_, session_copy_, print_option_.data()[0]);
            session_copy_.caller_caption.set(kListTitle);
            auto& w = field_at<PrintWindowStart>(session_copy_.bytes(), offsetof(SessionRecord, start_mode));
            w.print_option = print_option_;
            w.caller_id.set(kPurp0010Spec.program_id);
            try {
                erp::call(path, session_copy_, env_, conn_);
            } catch (const CallError&) {
                return;
            }
            print_option_ = w.print_option;
        });
    }

    // ---- releases
    void release_requisition() { release_tables({"SUPARCCD"}); }
    void release_both() { release_tables({"SUPARCCD", "SUPAOCCD"}); }

    // ---- end
    void save_settings() override {
        cancel(kReader);
        b_.list_operation.set("F");
        Text<1> marker("I");
        list_call(marker);
        Purp0010Settings& s = settings_record();
        s.buyer = b_.buyer;
        s.print_option = print_option_;
        s.screen_option = b_.screen_option;
        s.list_generated = b_.list_generated;
        s.add_to_open_order = b_.add_to_open_order;
        s.use_quotation = b_.use_quotation;
        for (std::size_t i = 0; i < 4; ++i) s.force_places[i] = b_.force[kForceDelivery + i];
        s.force_carrier = b_.force[kForceCarrier];
        s.force_type = b_.force[kForceType];
        s.default_order_type = b_.default_order_type;
        text_store(s.quotation_limit.bytes(), b_.quotation_limit.view());
        text_store(s.order_limit.bytes(), b_.order_limit.view());
        write_order_settings();
    }

    struct Checks {
        std::string requisition;  // the row the checks are for
        unsigned passed = 0;      // RowCheck bits, in order
        int refusal = 0;          // the last refusal's message
    };

    Text<80> start_settings_;     // the settings record as read at the start
    Text<2> print_option_;        // PRINT-OPTION
    Text<1> buyer_status_;        // BUYER-STATUS
    std::array<std::string, kGeneratedOrders> generated_{};  // GENERATED-ORDERS: type + number
    Checks checks_;
    char second_line_flag_ = 'N';

public:
    static constexpr auto events = order_events({
        {'R', "WIN-PURP0010", &PURP0010::main_window},
        {'R', "WIN1-PURP0010", &PURP0010::lists},
        {'C', "WIN-LKPW0005", &PURP0010::lookup},
        {'C', "WIN-LKPW0034", &PURP0010::lookup},
        {'C', "WIN-LKPW0053", &PURP0010::lookup},
        {'C', "WIN-LKPW0055", &PURP0010::lookup},
        {'C', "WIN-LKPW0113", &PURP0010::lookup},
        {'C', "COMPRADOR", &PURP0010::buyers},
        {'C', "DATA-EMI-INI", &PURP0010::issue_from},
        {'C', "DATA-EMI-FIN", &PURP0010::issue_to},
        {'C', "DATA-LIM-COTA", &PURP0010::quotation_limit},
        {'C', "DATA-LIM-OC", &PURP0010::order_limit},
        {'C', "NUMERO-RC", &PURP0010::query},
        {'C', "NUMERO-RC1", &PURP0010::first_row},
        {'C', "MONTA-TELA", &PURP0010::show_row},
        {'C', "BLOQUEIO-RC", &PURP0010::hold_requisition},
        {'C', "TESTA-LINHA1", &PURP0010::line_check_1},
        {'C', "TESTA-LINHA2", &PURP0010::line_check_2},
        {'C', "DADOS-COMPRA", &PURP0010::purchase_data},
        {'C', "TESTA-LINHA3", &PURP0010::line_check_3},
        {'C', "EXCLUI-LINHA", &PURP0010::drop_row},
        {'C', "IMPRIMIR", &PURP0010::print},
        {'P', "WIN-PURP0010", &PURP0010::save},
        {'B', "SUPARCCD", &PURP0010::release_requisition},
        {'B', "SUPAOCGE", &PURP0010::release_both},
    });
};
ERP_REGISTER_SCREEN(PURP0010, kPurp0010Spec, routines::PURP0010);

}  // namespace
}  // namespace purp0010_local
}  // namespace erp::pur
