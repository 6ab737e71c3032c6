// TXBP0002: the inventory-book request screen ("Registro de Inventário").
// The user picks an inventory date, its kind and five item ranges (item
// code, commodity code, origin, item status, item type), each with its
// filter flag. In generate mode ("I") the confirmation writes the choices
// as the one-record run-parameter file LVFLGRIV and submits the
// inventory-book run TXBI0002; in delete mode ("E") it deletes the selected
// book of the date through DA068R01. The five flags and the kind are kept
// between runs in the user's settings (CHK00194).
//
// The delete runs in the save bracket: when DA068R01 or the commit fails,
// nothing of the date is deleted and the screen says so, instead of
// committing whatever part of the book the failing delete had removed.
#include "pgms/TXB/TXBP0002.hpp"

#include <array>
#include <cstring>
#include <string>

#include "messages/0100.hpp"
#include "messages/0400.hpp"
#include "messages/0600.hpp"
#include "messages/1200.hpp"
#include "messages/2000.hpp"
#include "messages/2100.hpp"
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/inventory_book_calls.hpp"
#include "pgms/frame/print_submit.hpp"
#include "pgms/frame/ranges.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/CHK/CHK00174.hpp"
#include "routines/CHK/CHK00188.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/TXB/TXBP0002.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/files/relative_file.hpp"

namespace erp::txb {
namespace txbp0002_local {
namespace {

using frame::Lookup;
using frame::lookup_for;
using frame::Range;
using frame::SessionView;
using B = Txbp0002Block;

inline constexpr std::string_view kCompany = routines::CHK00096;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kBookExists = routines::CHK00174;
inline constexpr std::string_view kKindCheck = routines::CHK00188;
inline constexpr std::string_view kLock = routines::CHK00250;
inline constexpr std::string_view kBookRun = "TXBI0002";
inline constexpr std::string_view kFileName = "LVFLGRIV";
inline constexpr std::string_view kLockTable = "LVFARIHD";

// The windows get START-MODE "1" and the lookup field in START-KEY-AREA
// (the item code from position 2) and hand the chosen key back there.
constexpr Lookup kLookups[] = {
    {"WIN-LKPW0050", "LKPW0050", '1', {offsetof(B, item_lookup), 16, 2}, {offsetof(B, item_lookup), 16, 2}},
    {"WIN-LKPW0088", "LKPW0088", '1', {offsetof(B, commodity_lookup), 10, 1}, {offsetof(B, commodity_lookup), 10, 1}},
    {"WIN-LKPW0119", "LKPW0119", '1', {offsetof(B, status_lookup), 2, 1}, {offsetof(B, status_lookup), 2, 1}},
    {"WIN-LKPW0156", "LKPW0156", '1', {offsetof(B, origin_lookup), 1, 1}, {offsetof(B, origin_lookup), 1, 1}},
    {"WIN-LKPW0158", "LKPW0158", '1', {offsetof(B, inventory_kind), 2, 1}, {offsetof(B, inventory_kind), 2, 1}},
    {"WIN-LKPW0128", "LKPW0128", '1', {offsetof(B, item_type_lookup), 2, 1}, {offsetof(B, item_type_lookup), 2, 1},
     true},
};

// A range's first and last value, compared character by character: a last
// value below the first is refused with the message.
constexpr Range kRanges[] = {
    {"CODIGO-ITEM-FIN", offsetof(B, item_from), offsetof(B, item_to), 16, messages::kFinalItemBeforeInitial},
    {"COMMODITY-CODE-FIN", offsetof(B, commodity_from), offsetof(B, commodity_to), 10,
     messages::kFinalCommodityBeforeInitial},
    {"PROCEDENCIA-FIN", offsetof(B, origin_from), offsetof(B, origin_to), 1, messages::kFinalOriginBeforeInitial},
    {"STATUS-ITEM", offsetof(B, status_from), offsetof(B, status_to), 2, messages::kFinalStatusBeforeInitial},
    {"TIPO-ITEM", offsetof(B, item_type_from), offsetof(B, item_type_to), 2, messages::kFinalItemTypeBeforeInitial},
};

// The user's settings record of the screen (CHK00056).
struct Txbp0002Settings {
    Text<1> item_filter;       // 1
    Text<1> commodity_filter;  // 2
    Text<1> origin_filter;     // 3
    Text<1> status_filter;     // 4
    Text<2> inventory_kind;    // 5-6
    Text<1> item_type_filter;  // 7
    Text<73> kept_8;
};
static_assert(sizeof(Txbp0002Settings) == 80 && offsetof(Txbp0002Settings, item_type_filter) == 6);

class TXBP0002 : public frame::AreaScreen<TXBP0002> {
public:
    TXBP0002() : AreaScreen(kTxbp0002Spec, b_.bytes()) {}

private:
    B b_;
    CommonArea local_;         // the copy of the common area the windows get
    CostRecord company_record_;  // CHK00096's record: the three currencies
    Text<8> own_id_{kTxbp0002Spec.program_id};

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        settings_.clear();
        settings_code_.clear();
        company_record_.clear();
        local_ = CommonArea{};
    }

    // The load step (the start and "R"): the five flags and the kind from
    // the settings, or every flag "0" and the kind as it is; then the
    // company record, kept for the parameter record.
    void start() override {
        if (ok()) {
            if (read_settings()) {
                const Txbp0002Settings& s = as_record<Txbp0002Settings>(settings_);
                b_.item_filter = s.item_filter;
                b_.commodity_filter = s.commodity_filter;
                b_.origin_filter = s.origin_filter;
                b_.status_filter = s.status_filter;
                b_.inventory_kind = s.inventory_kind;
                b_.item_type_filter = s.item_type_filter;
            } else {
                // No settings yet: no range narrows the book, so that the
                // first book a user asks for holds the whole stock.
                for (Text<1>* flag : filters()) flag->set("0");
            }
        }
        if (ok()) {
            const SessionView s = session();
            Text<1> one("1");
            call(kCompany, one, company_record_, b_.result, area_->company, area_->unit, s.database_type, s.env,
                 s.conn);
        }
    }

    std::array<Text<1>*, 5> filters() {
        return {&b_.item_filter, &b_.commodity_filter, &b_.origin_filter, &b_.status_filter, &b_.item_type_filter};
    }

    void save_settings() override {
        Txbp0002Settings& s = as_record<Txbp0002Settings>(settings_);
        s.item_filter = b_.item_filter;
        s.commodity_filter = b_.commodity_filter;
        s.origin_filter = b_.origin_filter;
        s.status_filter = b_.status_filter;
        s.inventory_kind = b_.inventory_kind;
        s.item_type_filter = b_.item_type_filter;
        write_settings();
    }

    // "O": the options dialog with the screen's two option codes.
    void on_options() override {
        const SessionView s = session();
        OptionCodes& codes = as_record<OptionCodes>(b_.option_codes);
        call(frame::kOptions, codes.request, codes.answer, b_.head.help_number, s.user, s.database_type);
        continue_screen();
    }

    // ---------------------------------------------------------------- fields
    void range_check() {
        if (!ok()) return;
        if (const int message = frame::range_refusal(kRanges, event().view(), b_.bytes())) set_result(message);
    }

    void date_check() {
        if (ok()) call(kDateCheck, b_.inventory_date, b_.result);
    }

    // "CHAVE-REG": whether the book of the date and kind exists ("S" with
    // message 2019) or not ("N", no message).
    void book_check() {
        if (!ok()) return;
        const SessionView s = session();
        Text<1> one("1");
        Num<8> second_date;
        call(kBookExists, one, b_.inventory_date, second_date, b_.inventory_kind, b_.result, area_->company,
             area_->unit, s.database_type, s.env, s.conn);
        if (ok()) {
            b_.book_exists.set("S");
            set_result(messages::kInventoryExistsWillUpdate);
            return;
        }
        // A read the database refused says so; it is not "no book".
        b_.book_exists.set("N");
        if (!result_is(b_.result, messages::kReadFailed)) set_result(0);
    }

    void kind_check() {
        if (!ok()) return;
        const SessionView s = session();
        Text<1> one("1");
        Text<80> text;
        call(kKindCheck, one, b_.inventory_kind, text, b_.kind_description, b_.result, area_->company, area_->unit,
             s.database_type, s.env, s.conn);
    }

    // "BLOQUEIO": the lock on "LVFARIHD" and the date, kept until the
    // program ends; any refusal is message 1242.
    void lock_book() {
        if (!ok()) return;
        const SessionView s = session();
        Text<1> one("1"), mode("M");
        Text<8> table(kLockTable);
        Text<80> key(b_.inventory_date.view());
        call(kLock, one, mode, s.user, own_id_, table, key, b_.result, area_->company, area_->unit,
             s.database_type, s.env, s.conn);
        if (!ok()) set_result(messages::kInventoryRecordInUse);
    }

    void open_lookup() {
        if (const Lookup* l = lookup_for(kLookups, event().view())) open_lookup_window(*l, local_);
    }

    // ---------------------------------------------------------------- confirm
    // "WIN-TXBP0002": generate ("I") or delete ("E") as the mode byte says;
    // any other mode does nothing.
    void confirm() {
        b_.flags.clear();
        if (b_.generating())
            submit();
        else if (b_.deleting())
            delete_book();
    }

    void submit() {
        const SessionView s = session();
        Text<100> path;
        frame::new_parameter_path(s, path);
        InventoryParameters record;
        build(record);
        write_request(path, record);
        // The book run takes no print choice: the kind is "I" alone.
        static constexpr char kNoChoice[2] = {' ', ' '};
        frame::submit_batch(s, 'I', kNoChoice, kBookRun, path, b_.result, own_id_.view());
        if (ok()) say_written();
    }

    // After the run: what the book of the date holds now, in words, and
    // whether it exists.
    void say_written() {
        db::SqlBuilder sql;
        try {
            sql << "SELECT COUNT(*) FROM LVFARICD WHERE ARICD_EMPRESA = ";
            sql.text(area_->company) << " AND ARICD_UNIDADE = ";
            sql.text(area_->unit) << " AND ARICD_DATA_INV = ";
            sql.date_dmy(b_.inventory_date);
        } catch (const db::SqlValueError&) {
            return;
        }
        Text<20> count;
        if (!db::read_one(context(), sql, {db::text(count)})) return;
        const std::string_view d = b_.inventory_date.view();
        std::int64_t n = 0;
        for (const char c : count.view())
            if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
        const std::string text = "Registro de invent\xE1rio de " + pgms::slashed_dmy(d) + ": " + std::to_string(n) +
                                 (n == 1 ? " item gravado." : " itens gravados.");
        b_.head.message.set(text);
        b_.book_exists.set("S");
    }

    void build(InventoryParameters& r) {
        r = InventoryParameters{};
        r.heading = area_->heading;
        r.user = area_->user_id;
        r.program = own_id_;
        r.item_filter = b_.item_filter;
        r.item_from = b_.item_from;
        r.item_to = b_.item_to;
        r.commodity_filter = b_.commodity_filter;
        r.commodity_from = b_.commodity_from;
        r.commodity_to = b_.commodity_to;
        r.origin_filter = b_.origin_filter;
        r.origin_from = b_.origin_from;
        r.origin_to = b_.origin_to;
        r.status_filter = b_.status_filter;
        r.status_from = b_.status_from;
        r.status_to = b_.status_to;
        r.type_filter = b_.item_type_filter;
        // The screen's numeric fields go in byte for byte.
        r.type_from.set(b_.item_type_from.view());
        r.type_to.set(b_.item_type_to.view());
        r.inventory_date.set(b_.inventory_date.view());
        r.currency1.set(company_record_.currency.view());
        r.currency2.set(company_record_.second_currency.view());
        r.currency3.set(company_record_.third_currency.view());
        r.kind = b_.inventory_kind;
    }

    // The file opened for output under the path, the record written, the
    // file closed; an error-class status is reported and ends the program.
    void write_request(const Text<100>& path, const InventoryParameters& record) {
        files::RelativeFile file(files::native_path(path.view()), sizeof record);
        file_failed(kFileName, file.open(files::OpenMode::output));
        file_failed(kFileName, file.write(record.bytes()));
        file_failed(kFileName, file.close());
    }

    // The selected book of the date deleted in one transaction: all of it,
    // or (when a statement or the commit fails) nothing.
    void delete_book() {
        const bool deleted = db::run_save(context(), [&] {
            Text<1> one("1");
            return pgms::call_inventory_book_delete({
                .mode = one, .item_filter = b_.item_filter, .item_from = b_.item_from, .item_to = b_.item_to,
                .commodity_filter = b_.commodity_filter, .commodity_from = b_.commodity_from,
                .commodity_to = b_.commodity_to, .origin_filter = b_.origin_filter, .origin_from = b_.origin_from,
                .origin_to = b_.origin_to, .status_filter = b_.status_filter, .status_from = b_.status_from,
                .status_to = b_.status_to, .type_filter = b_.item_type_filter, .type_from = b_.item_type_from,
                .type_to = b_.item_type_to, .inventory_date = b_.inventory_date,
                .tail = routine_tail()});
        });
        if (!deleted && ok()) set_result(messages::kRecordNotFound);
    }

public:
    static constexpr auto events = frame::events<TXBP0002>({
        {'C', "SOBRE", &TXBP0002::about},
        {'C', "WIN-LKPW0050", &TXBP0002::open_lookup},
        {'C', "WIN-LKPW0088", &TXBP0002::open_lookup},
        {'C', "WIN-LKPW0119", &TXBP0002::open_lookup},
        {'C', "WIN-LKPW0156", &TXBP0002::open_lookup},
        {'C', "WIN-LKPW0158", &TXBP0002::open_lookup},
        {'C', "WIN-LKPW0128", &TXBP0002::open_lookup},
        {'C', "CODIGO-ITEM-FIN", &TXBP0002::range_check},
        {'C', "COMMODITY-CODE-FIN", &TXBP0002::range_check},
        {'C', "PROCEDENCIA-FIN", &TXBP0002::range_check},
        {'C', "STATUS-ITEM", &TXBP0002::range_check},
        {'C', "TIPO-ITEM", &TXBP0002::range_check},
        {'C', "DATA-REG-INV", &TXBP0002::date_check},
        {'C', "CHAVE-REG", &TXBP0002::book_check},
        {'C', "TIPO-INVENTARIO", &TXBP0002::kind_check},
        {'C', "BLOQUEIO", &TXBP0002::lock_book},
        {'P', "WIN-TXBP0002", &TXBP0002::confirm},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(TXBP0002, kTxbp0002Spec, routines::TXBP0002);

}  // namespace txbp0002_local
}  // namespace erp::txb
