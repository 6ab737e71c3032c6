// PURP0006 item-by-supplier register: a buyer keeps a supplier's quotation
// of an item on a date (SUPAITFR): quoted quantity and value, currency,
// payment term, lead time, the supplier's own item code and ten value
// components, each typed as an amount or as a percentage of the quoted
// value (percentages and values rounded half away from zero to two
// decimals). The components' names and flags come from CHK00029; the two
// totals add the quoted value and the components whose first or second
// flag is "S".
//
// "DATA-COTA-ITEM" reads the quotation through PURV0006, which holds it
// under the lock of "SUPAITFR" ("A" stored, "I" new). The save inserts,
// changes or deletes it and releases the lock, in one transaction
// (db::run_save): a writer or statement that fails rolls it all back and
// the quotation stays held.
//
// A save writes only for the quotation read with "00000" for the item,
// supplier and date on screen; after a committed save the quotation must be
// read again. Otherwise nothing is written and the refusal of the last read
// shows, or 3 "Registro não cadastrado".
//
// Before it writes, the save checks again the item, the supplier, the
// payment term and the currency: one no register holds refuses it, named
// with its field, the cursor on it, nothing written.
//
// A percentage that does not fit its field (beyond 999.99) is never cut:
// the step leaves it as it was and shows 257. A zero quoted value leaves the
// percentages as they were.
#include <cstring>
#include <string>
#include <tuple>

#include "messages/0100.hpp"
#include "messages/0200.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PUR/PURP0006.hpp"
#include "pgms/PUR/register_screens.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/quotation_call.hpp"
#include "pgms/common/receiving_note_calls.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/save_bracket.hpp"
#include "pgms/frame/session_screen.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CBX/CBXP0011.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00029.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "routines/CHK/CHK00240.hpp"
#include "routines/CHK/CHK00252.hpp"
#include "routines/DEL/DA017R01.hpp"
#include "routines/INS/DA017N01.hpp"
#include "routines/PUR/PURP0006.hpp"
#include "routines/PUR/PURV0006.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA017C01.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::pur {
namespace purp0006_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::PURV0006;
inline constexpr std::string_view kServerDate = routines::STDR0033;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kUnitRecord = routines::CHK00096;
inline constexpr std::string_view kComponents = routines::CHK00029;
inline constexpr std::string_view kCompany = routines::CHK00144;
inline constexpr std::string_view kCurrencies = routines::CBXP0011;
inline constexpr std::string_view kClassCheck = routines::CHK00018;
inline constexpr std::string_view kFlagCheck = routines::CHK00019;
inline constexpr std::string_view kItemFiscal = routines::CHK00189;
inline constexpr std::string_view kPartner = routines::CHK00028;
inline constexpr std::string_view kPairRate = routines::CHK00084;
inline constexpr std::string_view kSupplierTerms = routines::CHK00252;
inline constexpr std::string_view kTermText = routines::CHK00240;
inline constexpr std::string_view kInsert = routines::DA017N01;
inline constexpr std::string_view kUpdate = routines::DA017C01;
inline constexpr std::string_view kRemoval = routines::DA017R01;

using B = Purp0006Block;
constexpr KeyPiece kItemAt217 = area_piece(offsetof(B, item), 16, 217);
constexpr KeyPiece kSupplierKey = area_piece(offsetof(B, supplier_type), 6, 216);  // type and code
constexpr KeyPiece kQuotationDate = area_piece(offsetof(B, quotation_date), 8, 304);
constexpr KeyPiece kQuotationKey[] = {
    area_piece(offsetof(B, item_description), 55, 233), area_piece(offsetof(B, stock_unit), 4, 288),
    area_piece(offsetof(B, item_check_code), 1, 292),   area_piece(offsetof(B, currency), 5, 293),
    area_piece(offsetof(B, supplier_type), 6, 298),     kQuotationDate,
};
constexpr KeyPiece kTerm = area_piece(offsetof(B, payment_term), 2, 216);
constexpr KeyPiece kCurrency = area_piece(offsetof(B, currency), 5, 216);
constexpr KeyPiece kSupplierItem = area_piece(offsetof(B, supplier_item), 50, 238);
constexpr KeyPiece kSupplierItemKey[] = {area_piece(offsetof(B, item), 16, 222), kSupplierItem};

// The codes a save writes, checked again first: the field's check, its
// label, the code and the description beside it.
constexpr frame::RequiredField kItemField = ERP_REQUIRED_CODE(B, "CODIGO-ITEM", "Item", item, item_description);
constexpr frame::RequiredField kSupplierField =
    ERP_REQUIRED_CODE(B, "COD-EMPRESA", "Fornecedor", supplier, supplier_name);
constexpr frame::RequiredField kTermField =
    ERP_REQUIRED_CODE(B, "COND-PGTO-OC", "Cond. Pagto", payment_term, payment_term_text);
constexpr frame::RequiredField kCurrencyField = ERP_REQUIRED_FIELD(B, "MOEDA-COTACAO", "Moeda", currency);

inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0050", "LKPW0050", '1', kItemAt217, kItemAt217, true},
    {"WIN-LKPW0005", "LKPW0005", '3', kSupplierKey, kSupplierKey, true},
    {"WIN-LKPW0040", "LKPW0040", '2', kItemAt217, kQuotationDate, true, {}, kQuotationKey},
    {"WIN-LKPW0103", "LKPW0103", '1', kTerm, kTerm, true},
    {"WIN-LKPW0152", "LKPW0152", '1', kCurrency, kCurrency, true},
    {"WIN-LKPW0150", "LKPW0150", '2', kSupplierKey, kSupplierItem, true, {}, kSupplierItemKey},
};

// value × 100 ÷ base, or base × percent ÷ 100, to two decimals rounded
// half away from zero.
Decimal percent_of(const Decimal& value, const Decimal& base) {
    return divide(value * Decimal(100), base, 2, Rounding::half_away_from_zero);
}
Decimal value_of(const Decimal& percent, const Decimal& base) {
    return divide(base * percent, Decimal(100), 2, Rounding::half_away_from_zero);
}
// A table of the data block as one argument.
template <class T, std::size_t N>
ArgView whole(T (&table)[N]) {
    return ArgView{reinterpret_cast<char*>(table), sizeof table};
}

// A percentage the field S9(3)V9(2) holds.
bool fits_percent(const Decimal& p) { return p < Decimal(1000) && p > Decimal(-1000); }

class PURP0006 : public frame::SessionScreen<PURP0006> {
public:
    PURP0006() : SessionScreen(kPurp0006Spec, b_.bytes()) {}

private:
    // ---- start
    void reset() override {
        b_ = B{};
        server_date_.clear();
        unit_record_.clear();
        held_.forget();
    }

    // R "PRINCIPAL": today's date, the settings, the unit's currency, the
    // components, the company's codes and the currency list.
    void start() override {
        b_.supplier_type.set("F");
        routine(kServerDate, server_date_);
        const std::string_view ymd = server_date_.date.view();
        text_store(today_.bytes(), pgms::ymd_as_dmy(ymd));
        text_store(b_.quotation_date.bytes(), today_.view());
        read_settings();
        if (!ok()) return;
        Text<1> one("1");
        routine(kUnitRecord, one, unit_record_, b_.result);
        if (!ok()) return;
        for (QuotationComponent& c : b_.components) c = QuotationComponent{};
        ArgView table = whole(b_.components);
        call(kComponents, table, b_.result, session_->database_type, env_, conn_);
        for (std::size_t n = 0; n < kQuotationComponents; ++n) {
            const QuotationComponent& c = b_.components[n];
            b_.labels[n].set(std::string("(") + c.flag_1.data()[0] + "/" + c.flag_2.data()[0] + ")");
        }
        if (!ok()) return;
        Text<1> l("L"), code, x1;
        Num<5> number;
        Text<55> name;
        Text<15> x15;
        routine(kCompany, l, code, number, name, company_cgc_, company_cpf_, company_kind_, x15,
                b_.company_rate_code, b_.company_other_code, b_.result);
        currency_list();
    }

    void save_settings() override {
        cancel(kReader);
        write_settings();
    }

    // R "WIN-PURP0006" and "MOEDA-COTACAO": the currency list.
    void currency_list() {
        if (!ok()) return;
        Text<20> text;
        call(kCurrencies, b_.list_op, b_.currency, text, b_.currency_count, b_.currency_list, b_.result,
             session_->database_type, env_, conn_);
    }

    // ---- field steps
    // "CODIGO-ITEM": the item, its class and flags checked; its fiscal text
    // and rate never stop the step.
    void item() {
        if (!ok()) return;
        const auto by_routine = [this](std::string_view path, auto&... f) { routine(path, f...); };
        Text<1> one("1"), two("2");
        read_item(by_routine, b_.item, b_.item_description, b_.stock_unit, b_.item_class_code, b_.result);
        if (!ok()) return;
        read_item_check(by_routine, b_.item, b_.item_check_code, b_.result);
        if (!ok()) return;
        call(kClassCheck, one, b_.check_flag_1, b_.item_class_code, b_.result, session_->database_type, env_, conn_);
        if (!ok()) return;
        call(kFlagCheck, two, b_.check_flag_2, b_.item_check_code, b_.item_check_flag, b_.result,
             session_->database_type, env_, conn_);
        if (!ok()) return;
        b_.rate_flag.set(" ");
        {
            Num<2> n2;
            Text<11> x11a, x11c, x11d;
            Text<2> x2;
            Num<8, 7> factor;
            Num<8> d8;
            routine(kItemFiscal, one, b_.item, n2, x11a, fiscal_x11_, x11c, x11d, b_.item_extra_text, x2, b_.rate_flag,
                    factor, d8, b_.result);
        }
        set_result(0);
        read_item_rate(b_.item, b_.item_rate, b_.result, routine_tail());
    }

    // "COD-EMPRESA": the supplier; the rate of its and the company's codes
    // (zero when there is none); the note rules; for a new quotation the
    // supplier's item code of its newest earlier one.
    void supplier() {
        if (!ok()) return;
        supplier_read();
        if (!ok()) return;
        {
            Text<1> four("4");
            Num<2, 7> second, r3, r4, r5;
            Text<45> x45;
            Text<15> x15;
            Text<1> x1;
            routine(kPairRate, four, b_.supplier_rate_code, b_.company_rate_code, b_.rate_flag, b_.pair_rate, second,
                    x45, x15, r3, r4, r5, x1, b_.result);
        }
        if (ok()) {
            b_.pair_rate_short.set(b_.pair_rate.value().truncated(2));
        } else {
            set_result(0);
            b_.pair_rate_short.clear();
        }
        {
            // The rule's date and its two rates for the supplier, the
            // company and the item.
            Text<1> nine("9"), line_type, order_type, work_32;
            Num<10> note, order_number;
            Num<8> entry_date, work_date;
            Text<5> document_code;
            Num<3> line_number;
            Num<2> order_line, instalment;
            Num<8, 3> quantity, work_quantity;
            Text<4> fiscal_code;
            Text<2> ipi_situation, pis_situation, cofins_situation;
            Text<15> application;
            Text<10> work_33;
            pgms::call_note_line({.function = nine, .note = note, .partner_type = b_.supplier_type,
                                  .partner = b_.supplier, .cnpj = company_cgc_, .cpf = company_cpf_,
                                  .person_type = company_kind_, .entry_date = entry_date,
                                  .issue_date = b_.rule_date, .document_code = document_code,
                                  .line_number = line_number, .line_type = line_type, .order_type = order_type,
                                  .order_number = order_number, .order_line = order_line, .instalment = instalment,
                                  .item = b_.item, .description = b_.item_description,
                                  .work_19 = b_.item_check_code, .unit = b_.stock_unit, .quantity = quantity,
                                  .work_quantity = work_quantity, .work_date = work_date,
                                  .ipi_rate = b_.rule_rate_1, .icms_rate = b_.rule_rate_2,
                                  .fiscal_code = fiscal_code, .ipi_situation = ipi_situation,
                                  .pis_situation = pis_situation, .cofins_situation = cofins_situation,
                                  .application = application, .account = fiscal_x11_, .work_32 = work_32,
                                  .work_33 = work_33, .user = session_->user_id, .result = b_.result,
                                  .tail = routine_tail()});
        }
        set_result(0);
        if (b_.inserting()) {
            b_.supplier_type.set("F");
            Text<1> two("2");
            pgms::QuotationAnswers answers;
            pgms::QuotationCall c =
                answers.call(two, b_.item, b_.supplier_type, b_.supplier, b_.result, routine_tail());
            c.date = today_;
            c.supplier_item = b_.supplier_item;
            pgms::call_quotations(c);
            set_result(0);
        }
    }

    // CHK00028 "C": the supplier on screen, its name, status and rate code;
    // nothing proposed.
    void supplier_read() {
        b_.supplier_type.set("F");
        Text<1> c("C");
        Text<55> name;
        Text<15> x15;
        Text<2> x2;
        call(kPartner, c, b_.supplier_type, b_.supplier, b_.supplier_cgc, b_.supplier_cpf, b_.supplier_doc_flag, name,
             b_.supplier_name, x15, b_.supplier_status, b_.supplier_rate_code, x2, b_.result,
             session_->database_type, env_, conn_);
    }

    // "DATA-COTA-ITEM": the date checked, the quotation read and held; a
    // new one takes the unit's currency; the supplier's current term
    // replaces the stored one; the totals and the term's text.
    void quotation_date() {
        if (!ok()) return;
        forget_hold();
        call(kDateCheck, b_.quotation_date, b_.result);
        if (!ok()) return;
        b_.supplier_type.set("F");
        Text<8> id(kPurp0006Spec.program_id);
        ArgView values = whole(b_.values), percents = whole(b_.percents);
        routine(kReader, b_.item, b_.supplier_type, b_.supplier, b_.quotation_date, b_.lead_time, b_.quantity,
                b_.quoted_value, values, percents, b_.currency, b_.payment_term, b_.supplier_item, b_.mode,
                session_->user_id, id, b_.result);
        if (!ok()) {
            held_.refuse(static_cast<int>(b_.result.value().to_int64()));
            return;
        }
        held_.hold(b_.mode.view()[0], quotation_key());
        mark_unchanged();
        if (b_.inserting()) b_.currency = unit_record_.currency;
        {
            b_.supplier_type.set("F");
            Text<2> term;
            Text<3> transport;
            Text<2> x2;
            Num<5> carrier;
            Num<8> d8;
            Num<10, 2> least, most;
            routine(kSupplierTerms, b_.supplier_type, b_.supplier, term, transport, x2, carrier, d8, least, most,
                    b_.result);
            if (ok())
                b_.payment_term = term;
            else
                set_result(0);
        }
        totals();
        term_text();
        set_result(0);
    }

    // "COND-PGTO-OC": the payment term's text.
    void term_text() {
        if (!ok()) return;
        Text<80> text;
        Text<1> kind;
        Text<18> days;
        Num<2> count;
        routine(kTermText, b_.payment_term, text, b_.payment_term_text, kind, days, count, b_.result);
    }

    // "QTD-COTA-ITEM": a quotation of no quantity is refused.
    void quantity() {
        if (!ok()) return;
        if (b_.quantity.value().is_zero()) set_result(messages::kQuotationQuantityZero);
    }

    // "VALOR-COTACAO": each named component's percentage of the new quoted
    // value.
    void percentages() {
        const Decimal base = b_.quoted_value.value();
        bool too_big = false;
        for (std::size_t n = 0; n < kQuotationComponents; ++n) {
            if (b_.components[n].name.trimmed().empty()) continue;
            b_.current_value = b_.values[n];
            if (base.is_zero()) {
                b_.current_percent = b_.percents[n];
                continue;
            }
            const Decimal p = percent_of(b_.current_value.value(), base);
            if (!fits_percent(p)) {
                too_big = true;
                b_.current_percent = b_.percents[n];
                continue;
            }
            b_.current_percent.set(p);
            b_.percents[n] = b_.current_percent;
        }
        if (too_big) set_result(messages::kPercentOverLimit);
    }

    // "PERC-VALOR": the current component's value from its percentage.
    void value_from_percent() {
        b_.current_value.set(value_of(b_.current_percent.value(), b_.quoted_value.value()));
        store_row();
        totals();
    }

    // "VLR-COTA-ITEM": the current component's percentage from its value.
    void percent_from_value() {
        const Decimal base = b_.quoted_value.value();
        if (!base.is_zero()) {
            const Decimal p = percent_of(b_.current_value.value(), base);
            if (fits_percent(p))
                b_.current_percent.set(p);
            else
                set_result(messages::kPercentOverLimit);
        }
        store_row();
        totals();
    }

    // The current component's value into its row, for "01" to "10".
    void store_row() {
        if (!b_.current_component.is_numeric()) return;
        const long long n = b_.current_component.value().to_int64();
        if (n >= 1 && n <= static_cast<long long>(kQuotationComponents)) b_.values[n - 1] = b_.current_value;
    }

    // The quoted value plus the components flagged "S", for each flag.
    void totals() {
        Decimal total_1 = b_.quoted_value.value(), total_2 = total_1;
        for (std::size_t n = 0; n < kQuotationComponents; ++n) {
            if (b_.components[n].adds_to_total_1()) total_1 += b_.values[n].value();
            if (b_.components[n].adds_to_total_2()) total_2 += b_.values[n].value();
        }
        b_.total_1.set(total_1);
        b_.total_2.set(total_2);
    }

    // ---- windows
    void lookup() {
        if (const Lookup* l = frame::lookup_for(kLookups, b_.event.view())) open_lookup_window(*l);
    }

    // "WIN-PURP0012", "WIN-PURP0013": the supplier's sub-screens, "F" and
    // the code from byte 187; nothing comes back.
    void first_sub_screen() { supplier_sub_screen("PURP0012"); }
    void second_sub_screen() { supplier_sub_screen("PURP0013"); }
    void supplier_sub_screen(std::string_view target) {
        const std::string key = "F" + std::string(b_.supplier.view());
        open_sub_screen(target, '1', key, [](const SessionRecord&) {}, 187);
    }

    // ---- save
    // The item, the supplier, the payment term and the currency the save
    // writes, each checked again as its field checks it, so a code removed
    // from its register since the field was left, or typed without leaving
    // it, stops the save: false, the refusal named after the field with its
    // code, its description cleared, the cursor put there. The supplier is
    // read again, not its field's whole step: that one proposes a new
    // quotation's supplier item code over what was typed. The currency list
    // keeps its register as it stood when filled: it is filled again ("R")
    // first. The item and the supplier are the quotation's key and always
    // checked; a blank payment term or currency names none and is not.
    bool codes_registered() {
        struct Check {
            const frame::RequiredField& field;
            void (PURP0006::*read)();
            bool may_be_blank;
            bool kept_list;
        };
        const Check checks[] = {
            {kItemField, &PURP0006::item, false, false},
            {kSupplierField, &PURP0006::supplier_read, false, false},
            {kTermField, &PURP0006::term_text, true, false},
            {kCurrencyField, &PURP0006::currency_list, true, true},
        };
        const Text<1> list_op = b_.list_op;
        bool all = true;
        for (const Check& c : checks) {
            if (c.may_be_blank && required_value(c.field).find_first_not_of(' ') == std::string_view::npos) continue;
            if (c.kept_list) {
                b_.list_op.set("R");
                set_result(0);
                (this->*c.read)();
            }
            b_.list_op.set("C");
            set_result(0);
            (this->*c.read)();
            if (ok()) continue;
            refused_check(c.field);
            all = false;
            break;
        }
        b_.list_op = list_op;
        return all;
    }

    // P "WIN-PURP0006": by screen mode, the quotation held inserted,
    // changed or deleted, and released, in one transaction.
    void save() {
        blank_field_flags();
        const char mode = b_.mode.view()[0];
        const bool may = (mode == 'I' && holds('I')) || ((mode == 'A' || mode == 'E') && holds('A'));
        if (!may) {
            set_result(held_.refusal());
            return;
        }
        const std::string_view date = b_.quotation_date.view();
        const std::string what = "COTAÇÃO " + latin1_to_utf8(b_.item.trimmed()) + " FORNECEDOR " +
                                 std::string(b_.supplier.view()) + " " + pgms::slashed_dmy(date);
        if (mode == 'E' && !confirm_delete(frame::unconfirmed_words(what, "A"))) return;
        if (mode != 'E' && !codes_registered()) return;
        set_result(0);
        const bool committed = frame::save_or_restore(context(), std::tie(b_), [&] {
            b_.supplier_type.set("F");
            int rc = 0;
            if (mode == 'I') {
                rc = write(kInsert);
            } else if (mode == 'A') {
                for (std::size_t n = 0; n < kQuotationComponents; ++n)
                    if (b_.components[n].name.trimmed().empty()) b_.values[n].set(Decimal(0));
                rc = write(kUpdate);
            } else {
                Text<1> two("2");
                rc = erp::call(kRemoval, two, b_.item, b_.supplier_type, b_.supplier, b_.quotation_date,
                               session_->company, session_->unit, session_->database_type, env_, conn_);
            }
            if (rc == 0) release_quotations();
            return rc;
        });
        if (!committed) {
            set_result(messages::kRecordNotFound);
            return;
        }
        forget_hold();
        if (mode == 'E') clear_to_start();
        say(frame::saved_words(what, mode, "A"));
    }

    int write(std::string_view writer) {
        ArgView values = whole(b_.values);
        return erp::call(writer, b_.item, b_.supplier_type, b_.supplier, b_.quotation_date, b_.lead_time, b_.quantity,
                         b_.quoted_value, values, b_.currency, b_.payment_term, b_.supplier_item,
                         session_->company, session_->unit, session_->database_type, env_, conn_);
    }

    // B "SUPAITFR": every quotation this user and screen holds.
    void release_quotations() { release_tables({"SUPAITFR"}); }
    void release() {
        release_quotations();
        forget_hold();
    }

    // ---- what the screen holds
    std::string quotation_key() const {
        return std::string(b_.item.view()) + std::string(b_.supplier.view()) + std::string(b_.quotation_date.view());
    }
    bool holds(char mode) const { return held_.holds(mode, quotation_key()); }
    void forget_hold() { held_.forget(); }

    B b_;
    ServerStamp server_date_;   // SERVER-DATE-TIME
    Num<8> today_;           // TODAY-DATE, day, month, year
    CostRecord unit_record_;    // CHK00096
    Num<15> company_cgc_;    // the company's tax ids and kind (CHK00144)
    Num<11> company_cpf_;
    Text<1> company_kind_;
    Text<11> fiscal_x11_;    // CHK00189's second 11-character field, handed to CHK00067

    HeldRecord held_;        // the quotation read (item, supplier and date), held

public:
    static constexpr auto events = frame::events<PURP0006>({
        {'R', "WIN-PURP0006", &PURP0006::currency_list},
        {'C', "SOBRE", &PURP0006::about},
        {'C', "WIN-LKPW0050", &PURP0006::lookup},
        {'C', "WIN-LKPW0005", &PURP0006::lookup},
        {'C', "WIN-LKPW0040", &PURP0006::lookup},
        {'C', "WIN-LKPW0103", &PURP0006::lookup},
        {'C', "WIN-LKPW0152", &PURP0006::lookup},
        {'C', "WIN-LKPW0150", &PURP0006::lookup},
        {'C', "CODIGO-ITEM", &PURP0006::item},
        {'C', "COD-EMPRESA", &PURP0006::supplier},
        {'C', "DATA-COTA-ITEM", &PURP0006::quotation_date},
        {'C', "COND-PGTO-OC", &PURP0006::term_text},
        {'C', "MOEDA-COTACAO", &PURP0006::currency_list},
        {'C', "QTD-COTA-ITEM", &PURP0006::quantity},
        {'C', "VALOR-COTACAO", &PURP0006::percentages},
        {'C', "PERC-VALOR", &PURP0006::value_from_percent},
        {'C', "VLR-COTA-ITEM", &PURP0006::percent_from_value},
        {'C', "WIN-PURP0012", &PURP0006::first_sub_screen},
        {'C', "WIN-PURP0013", &PURP0006::second_sub_screen},
        {'P', "WIN-PURP0006", &PURP0006::save},
        {'B', "SUPAITFR", &PURP0006::release},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PURP0006, kPurp0006Spec, routines::PURP0006);
}  // namespace purp0006_local
}  // namespace erp::pur
