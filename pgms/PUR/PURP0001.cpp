// PURP0001 item purchase price and unit conversion: for one CF document and
// one of its items, the line with the purchase unit, the stock-to-purchase
// factor, currency, unit value, two additional values, rate, reference and
// lead time (SUPACFIT). A new line is proposed the unit and factor of the
// item's latest order line (of any supplier when the company's purchasing
// record says so at position 2, else of the document's supplier), or the
// stock unit and 1.0000000, the supplier's last lead time and the item's
// rate.
//
// "CODIGO-ITEM" reads the line through PURV0001, which holds it under the
// lock of "SUPACFCD" ("A" stored, "I" new). The save inserts, changes or
// deletes it in one transaction (db::run_save): a writer or statement that
// fails rolls it back and the line stays held.
//
// A save writes only for the line read with "00000" for the number and
// item on screen, a delete only after "EXCLUSAO" answered "00000" for it;
// after a committed save the line must be read again. Otherwise nothing is
// written and the refusal of the last read or check shows, or 3 "Registro
// não cadastrado".
#include <cstring>
#include <string>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "messages/0600.hpp"
#include "messages/2000.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PUR/PURP0001.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "pgms/PUR/register_screens.hpp"
#include "pgms/common/purchase_history_call.hpp"
#include "pgms/common/quotation_call.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/session_screen.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CBX/CBXP0005.hpp"
#include "routines/CBX/CBXP0011.hpp"
#include "routines/CBX/CBXP0018.hpp"
#include "routines/CHK/CHK00001.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00077.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "routines/CHK/CHK00190.hpp"
#include "routines/DEL/DA005R01.hpp"
#include "routines/INS/DA005N01.hpp"
#include "routines/PUR/PURP0001.hpp"
#include "routines/PUR/PURV0001.hpp"
#include "routines/UPD/DA005C01.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::pur {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::PURV0001;
inline constexpr std::string_view kCompanyParams = routines::CHK00121;
inline constexpr std::string_view kClassCheck = routines::CHK00018;
inline constexpr std::string_view kFlagCheck = routines::CHK00019;
inline constexpr std::string_view kSupplierItem = routines::CHK00190;
inline constexpr std::string_view kUnitFactor = routines::CHK00001;
inline constexpr std::string_view kReceipts = routines::CHK00077;
inline constexpr std::string_view kUnits = routines::CBXP0005;
inline constexpr std::string_view kCurrencies = routines::CBXP0011;
inline constexpr std::string_view kReferences = routines::CBXP0018;
inline constexpr std::string_view kInsert = routines::DA005N01;
inline constexpr std::string_view kUpdate = routines::DA005C01;
inline constexpr std::string_view kRemoval = routines::DA005R01;

using B = Purp0001Block;
constexpr KeyPiece piece(std::size_t offset, std::size_t width, std::size_t position) {
    return {offset, width, position};
}
// Positions are of START-KEY-AREA, from 1.
constexpr KeyPiece kNumber = piece(offsetof(B, cf_number), 10, 1);
constexpr KeyPiece kItemAt2 = piece(offsetof(B, item), 16, 2);
constexpr KeyPiece kItemAt49 = piece(offsetof(B, item), 16, 49);
constexpr KeyPiece kUnit = piece(offsetof(B, purchase_unit), 4, 1);
constexpr KeyPiece kCurrency = piece(offsetof(B, currency), 5, 1);
constexpr KeyPiece kItemAt1 = piece(offsetof(B, item), 16, 1);
constexpr KeyPiece kReference = piece(offsetof(B, reference), 2, 17);

// The codes a save writes, checked again first: the field's label, the code
// and the description beside it.
constexpr frame::RequiredField kUnitCode =
    ERP_REQUIRED_CODE(B, "UM-COMPRA", "U/M Compra", purchase_unit, unit_text);
constexpr frame::RequiredField kCurrencyCode = ERP_REQUIRED_FIELD(B, "MOEDA-COMPRA", "Moeda", currency);
constexpr frame::RequiredField kReferenceCode = ERP_REQUIRED_FIELD(B, "REFERENCIA", "Referência", reference);

inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0109", "LKPW0109", '1', kNumber, kNumber, true},
    {"WIN-LKPW0050", "LKPW0050", '1', kItemAt2, kItemAt2, true},
    {"WIN-LKPW0110", "LKPW0110", '1', kNumber, kItemAt49, true, kItemAt49},
    {"WIN-LKPW0102", "LKPW0102", '1', kUnit, kUnit, true},
    {"WIN-LKPW0152", "LKPW0152", '1', kCurrency, kCurrency, true},
    {"WIN-LKPW0163", "LKPW0163", '1', kItemAt1, kReference, true, kReference},
};

class PURP0001 : public frame::SessionScreen<PURP0001> {
public:
    PURP0001() : SessionScreen(kPurp0001Spec, b_.bytes()) {}

private:
    // ---- start
    void reset() override {
        b_ = B{};
        company_params_.clear();
        forget_hold();
    }

    // R "PRINCIPAL": the purchasing record's captions, the lists and, when
    // an opener hands a CF number over, its document.
    void start() override {
        b_.start_mode_copy = session_->start_mode;
        Text<1> one("1");
        routine(kCompanyParams, one, company_params_, b_.result);
        b_.caption_1 = company_params_.captions[0];
        b_.caption_2 = company_params_.captions[1];
        b_.parameter_code.set(company_params_.line_currency.view());  // its first four characters
        b_.parameter_flag.set(slice(company_params_.line_currency, 4, 1));
        if (!ok()) return;
        if (b_.caption_1.trimmed().empty()) b_.caption_1.set("----------");
        if (b_.caption_2.trimmed().empty()) b_.caption_2.set("----------");
        lists();
        if (!ok() || !b_.started_with_key()) return;
        text_store(b_.cf_number.bytes(), std::string_view(session_->data() + kPurp0001StartNumber, 10));
        b_.event.set("NUMERO-CF");
        read(b_.event);
    }

    void save_settings() override { cancel(kReader); }

    // R "WIN-PURP0001" and the start: the unit and currency lists.
    void lists() {
        unit_list();
        currency_list();
    }
    void unit_list() {
        if (!ok()) return;
        call(kUnits, b_.list_op, b_.purchase_unit, b_.unit_text, b_.unit_flag_1, b_.unit_flag_2, b_.unit_flag_3,
             b_.unit_quantity, b_.unit_count, b_.unit_list, b_.result, session_->database_type, env_, conn_);
    }
    void currency_list() {
        if (!ok()) return;
        Text<20> text;
        call(kCurrencies, b_.list_op, b_.currency, text, b_.currency_count, b_.currency_list, b_.result,
             session_->database_type, env_, conn_);
    }
    // "REFERENCIA": the item's references.
    void reference_list() {
        if (!ok()) return;
        routine(kReferences, b_.list_op, b_.item, b_.reference, b_.reference_count, b_.reference_list, b_.result);
    }

    void read(frame::EventName& operation) {
        Text<8> id(kPurp0001Spec.program_id);
        call_reader(CfItemRead{.operation = operation, .cf_number = b_.cf_number, .supplier_type = b_.supplier_type,
                               .supplier = b_.supplier, .header_text = b_.header_text,
                               .header_number = b_.header_number, .item = b_.item, .cf_code = b_.cf_code,
                               .cf_flag = b_.cf_flag, .purchase_unit = b_.purchase_unit, .factor = b_.factor,
                               .currency = b_.currency, .unit_value = b_.unit_value,
                               .additional_1 = b_.additional_1, .additional_2 = b_.additional_2,
                               .item_rate = b_.item_rate, .reference = b_.reference, .lead_time = b_.lead_time,
                               .cf_extra_number = b_.cf_extra_number, .user = session_->user_id, .caller = id,
                               .mode = b_.mode, .result = b_.result},
                    routine_tail());
    }

    // "NUMERO-CF": the document's header.
    void document() {
        if (!ok()) return;
        forget_hold();
        read(b_.event);
    }

    // "CODIGO-ITEM": the item checked, its line read and held; a new line's
    // proposals; the reference list.
    void item() {
        if (!ok()) return;
        forget_hold();
        const auto by_routine = [this](std::string_view path, auto&... f) { routine(path, f...); };
        Text<1> three("3");
        read_item(by_routine, b_.item, b_.item_description, b_.stock_unit, b_.item_extra_code, b_.result);
        if (!ok()) return;
        read_item_check(by_routine, b_.item, b_.item_check_code, b_.result);
        if (!ok()) return;
        call(kFlagCheck, three, b_.check_flag_2, b_.item_check_code, b_.item_check_flag, b_.result,
             session_->database_type, env_, conn_);
        if (!ok()) return;
        b_.event.set("CODIGO-ITEM");
        read(b_.event);
        if (!ok()) {
            held_.refuse(static_cast<int>(b_.result.value().to_int64()));
            return;
        }
        held_.hold(b_.mode.view()[0], line_key());
        mark_unchanged();
        if (b_.inserting()) proposals();
        if (!ok()) return;
        b_.list_op.set("R");
        reference_list();
    }

    // A new line's checks and defaults (steps of the item event).
    void proposals() {
        call(kClassCheck, one_, b_.check_flag_1, b_.item_extra_code, b_.result,
             session_->database_type, env_, conn_);
        if (!ok()) return;
        {
            Text<1> five("5");
            Text<3> order_class;
            routine(kSupplierItem, five, b_.supplier_type, b_.supplier, order_class, b_.item, order_type_,
                    order_number_, b_.result);
        }
        if (!ok()) return;
        Num<2, 2> rate;
        read_item_rate(b_.item, rate, b_.result, routine_tail());
        {
            Text<1> two("2");
            pgms::QuotationAnswers answers;
            pgms::QuotationCall c =
                answers.call(two, b_.item, b_.supplier_type, b_.supplier, b_.result, routine_tail());
            c.lead_time = b_.last_lead_time;
            pgms::call_quotations(c);
        }
        set_result(0);
        if (last_order_line()) {
            b_.purchase_unit = last_unit_;
            b_.factor = last_factor_;
        } else {
            set_result(0);
            b_.purchase_unit = b_.stock_unit;
            text_store(b_.factor.bytes(), "000000010000000");
        }
        b_.item_rate = rate;
        b_.lead_time = b_.last_lead_time;
    }

    // CHK00156 "3": the unit and factor of the item's latest order line.
    bool last_order_line() {
        Text<1> three("3");
        pgms::PurchaseHistoryAnswers answers;
        answers.any_supplier.set(std::string(1, company_params_.flag(2)));
        last_unit_.clear();
        last_factor_.clear();
        pgms::PurchaseHistoryCall c = answers.call(three, b_.item, b_.result, routine_tail());
        c.supplier_type = b_.supplier_type;
        c.supplier = b_.supplier;
        c.order_type = order_type_;
        c.order_number = order_number_;
        c.line = history_1_;
        c.purchase_unit = last_unit_;
        c.factor = last_factor_;
        c.instalment = history_2_;
        pgms::call_purchase_history(c);
        return ok();
    }

    // "UM-COMPRA": the unit's list entry; a new line's factor from the
    // stock unit to it.
    void purchase_unit() {
        unit_list();
        if (!ok() || !b_.inserting()) return;
        Num<8, 7> factor;
        call(kUnitFactor, b_.stock_unit, b_.purchase_unit, factor, b_.result, session_->database_type, env_, conn_);
        if (ok())
            b_.factor = factor;
        else
            set_result(0);
    }

    // "FATOR-COMPRA", "VALOR-UNIT-OC", "VALOR-TOTAL-OC", "UM-COMPRA1".
    void factor_check() {
        if (ok() && b_.factor.value().is_zero()) set_result(messages::kConversionFactorZero);
    }
    void value_check() {
        if (ok() && b_.unit_value.value().is_zero()) set_result(messages::kOrderUnitValueZero);
    }
    void total_check() {
        if (!ok()) return;
        const Decimal total = b_.unit_value.value() + b_.additional_1.value() + b_.additional_2.value();
        if (total < Decimal(0)) set_result(messages::kNegativeUnitTotal);
    }
    void unit_check() {
        if (ok() && b_.purchase_unit.view() != b_.stock_unit.view()) set_result(messages::kPurchaseUnitDiffers);
    }

    // "EXCLUSAO": the line may go when CHK00077 "4" lets it.
    void delete_check() {
        delete_checked_.clear();
        if (!ok() || !b_.deleting()) return;
        b_.list_op.set("4");
        routine(kReceipts, b_.list_op, b_.cf_number, b_.item, order_type_, order_number_, history_1_, history_2_,
                b_.result);
        if (ok() && holds('A'))
            delete_checked_ = line_key();
        else if (!ok())
            held_.refuse(static_cast<int>(b_.result.value().to_int64()));
    }

    void lookup() {
        if (const Lookup* l = frame::lookup_for(kLookups, b_.event.view())) open_lookup_window(*l);
    }

    // ---- save
    // The purchase unit, the currency and the reference the save writes,
    // each looked up again in its list as its field does (LIST-OP "C"), so
    // a code removed from its register since the field was left, or typed
    // without leaving it, stops the save: false, the refusal named after
    // the field with its code, the cursor put there. The unit and currency
    // lists keep their register as it stood when filled: they are filled
    // again ("R") first; the item's references are read on every call. A
    // blank code names none and is not checked here.
    bool codes_registered() {
        const Text<1> list_op = b_.list_op;
        const auto registered = [this](const frame::RequiredField& f, bool kept_list, void (PURP0001::*read)()) {
            if (required_value(f).find_first_not_of(' ') == std::string_view::npos) return true;
            if (kept_list) {
                b_.list_op.set("R");
                set_result(0);
                (this->*read)();
            }
            b_.list_op.set("C");
            set_result(0);
            (this->*read)();
            if (ok()) return true;
            refused_check(f);
            return false;
        };
        const bool all = registered(kUnitCode, true, &PURP0001::unit_list) &&
                         registered(kCurrencyCode, true, &PURP0001::currency_list) &&
                         registered(kReferenceCode, false, &PURP0001::reference_list);
        b_.list_op = list_op;
        return all;
    }

    // P "WIN-PURP0001": by screen mode, the line held inserted, changed or
    // deleted, in one transaction.
    void save() {
        blank_field_flags();
        const char mode = b_.mode.view()[0];
        const bool may = (mode == 'I' && holds('I')) || (mode == 'A' && holds('A')) ||
                         (mode == 'E' && holds('A') && delete_checked_ == line_key());
        if (!may) {
            set_result(held_.refusal());
            return;
        }
        const std::string what = "DADOS DE COMPRA " + latin1_to_utf8(b_.item.trimmed()) + " CF " +
                                 std::string(b_.cf_number.view());
        if (mode == 'E' && !confirm_delete(frame::unconfirmed_words(what, "OS"))) return;
        if (mode != 'E' && !codes_registered()) return;
        set_result(0);
        const bool committed = db::run_save(context(), [&] {
            if (mode == 'E') {
                Text<1> two("2");
                return erp::call(kRemoval, two, b_.cf_number, b_.item, session_->company, session_->unit,
                                 session_->database_type, env_, conn_);
            }
            return call_register_writer(
                mode == 'I' ? kInsert : kUpdate,
                CfItemWrite{.cf_number = b_.cf_number, .item = b_.item, .cf_code = b_.cf_code, .cf_flag = b_.cf_flag,
                            .purchase_unit = b_.purchase_unit, .factor = b_.factor, .currency = b_.currency,
                            .unit_value = b_.unit_value, .additional_1 = b_.additional_1,
                            .additional_2 = b_.additional_2, .item_rate = b_.item_rate, .reference = b_.reference,
                            .lead_time = b_.lead_time, .cf_extra_number = b_.cf_extra_number,
                            .user = session_->user_id},
                routine_tail());
        });
        if (!committed) {
            set_result(messages::kRecordNotFound);
            return;
        }
        release_tables({"SUPACFCD"});
        forget_hold();
        if (mode == 'E') clear_to_start();
        say(frame::saved_words(what, mode, "OS"));
    }

    // B "SUPACFCD".
    void release() {
        release_tables({"SUPACFCD"});
        forget_hold();
    }

    // ---- what the screen holds
    std::string line_key() const { return std::string(b_.cf_number.view()) + std::string(b_.item.view()); }
    bool holds(char mode) const { return held_.holds(mode, line_key()); }
    void forget_hold() {
        held_.forget();
        delete_checked_.clear();
    }

    B b_;
    ReceivingSettings company_params_;
    Text<1> one_{"1"};
    Text<1> order_type_;         // ORDER-TYPE, never set here
    Num<10> order_number_;       // ORDER-NUMBER, never set here
    Num<2> history_1_, history_2_;
    Text<4> last_unit_;          // LAST-ORDER-UNIT
    Num<8, 7> last_factor_;      // LAST-ORDER-FACTOR
    HeldRecord held_;            // the line read (number and item), held
    std::string delete_checked_; // the line "EXCLUSAO" passed for

public:
    static constexpr auto events = frame::events<PURP0001>({
        {'R', "WIN-PURP0001", &PURP0001::lists},
        {'C', "SOBRE", &PURP0001::about},
        {'C', "WIN-LKPW0109", &PURP0001::lookup},
        {'C', "WIN-LKPW0050", &PURP0001::lookup},
        {'C', "WIN-LKPW0110", &PURP0001::lookup},
        {'C', "WIN-LKPW0102", &PURP0001::lookup},
        {'C', "WIN-LKPW0152", &PURP0001::lookup},
        {'C', "WIN-LKPW0163", &PURP0001::lookup},
        {'C', "NUMERO-CF", &PURP0001::document},
        {'C', "CODIGO-ITEM", &PURP0001::item},
        {'C', "UM-COMPRA", &PURP0001::purchase_unit},
        {'C', "FATOR-COMPRA", &PURP0001::factor_check},
        {'C', "VALOR-UNIT-OC", &PURP0001::value_check},
        {'C', "MOEDA-COMPRA", &PURP0001::currency_list},
        {'C', "REFERENCIA", &PURP0001::reference_list},
        {'C', "VALOR-TOTAL-OC", &PURP0001::total_check},
        {'C', "UM-COMPRA1", &PURP0001::unit_check},
        {'C', "EXCLUSAO", &PURP0001::delete_check},
        {'P', "WIN-PURP0001", &PURP0001::save},
        {'B', "SUPACFCD", &PURP0001::release},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PURP0001, kPurp0001Spec, routines::PURP0001);
}  // namespace erp::pur
