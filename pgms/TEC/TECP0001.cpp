// TECP0001 operation sheet screen. The user picks an item (held under the
// lock of "ENGAIREV", one item at a time: choosing another releases the
// previous one first), its revision (the item's current one proposed) and
// an operation-sheet revision, whose operations TECV0001 lists (at most
// 300). In the second window one operation at a time is inserted at the
// current row, changed or deleted, each save one transaction
// (db::run_save) through DA015N01, DA015C01 or DA015R01; the list follows
// only a committed save, so a writer or statement that fails leaves list
// and table as they were. A delete removes the operation the list row
// holds, whatever the edited fields say.
//
// A save writes only for the sheet the last "REV-FO" loaded with "00000"
// while the item's lock is held, and never on an effective revision (2126
// "Revisão da FO está efetivada"); otherwise nothing is written and 3
// "Registro não cadastrado" shows. An insert into a full list is refused
// with 597, nothing moved.
//
// The main window opens the item, revision and subcentre and qualification
// lookup windows (each with a COMMON-AREA built from the session record)
// and the seven companion screens (each with a copy of the session record
// holding the item, the revisions and, for some, the operation).
#include <cstring>
#include <string>

#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/2100.hpp"
#include "messages/record_not_found.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/TEC/TECP0001.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/session_screen.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CBX/CBXP0002.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00011.hpp"
#include "routines/CHK/CHK00094.hpp"
#include "routines/CHK/CHK00095.hpp"
#include "routines/CHK/CHK00142.hpp"
#include "routines/CHK/CHK00168.hpp"
#include "routines/CHK/CHK00251.hpp"
#include "routines/DEL/DA015R01.hpp"
#include "routines/INS/DA015N01.hpp"
#include "routines/TEC/TECP0001.hpp"
#include "routines/TEC/TECV0001.hpp"
#include "routines/UPD/DA015C01.hpp"

namespace erp::tec {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::TECV0001;
inline constexpr std::string_view kItemRead = routines::CHK00002;
inline constexpr std::string_view kItemCheck = routines::CHK00003;
inline constexpr std::string_view kRevisionCheck = routines::CHK00011;
inline constexpr std::string_view kSheetCheck = routines::CHK00168;
inline constexpr std::string_view kSubcentre = routines::CHK00251;
inline constexpr std::string_view kPurchasingParams = routines::CHK00095;
inline constexpr std::string_view kCompanyRecord = routines::CHK00142;
inline constexpr std::string_view kItemLock = routines::CHK00094;
inline constexpr std::string_view kQualifications = routines::CBXP0002;
inline constexpr std::string_view kInsert = routines::DA015N01;
inline constexpr std::string_view kUpdate = routines::DA015C01;
inline constexpr std::string_view kRemoval = routines::DA015R01;
inline constexpr std::string_view kLockTable = "ENGAIREV";

using B = Tecp0001Block;
// Positions are bytes of the COMMON-AREA, from 0 (216 is START-KEY-AREA's
// first).
constexpr KeyPiece piece(std::size_t offset, std::size_t width, std::size_t position) {
    return {offset, width, position - 215};
}
constexpr std::size_t kDetail = offsetof(B, detail);
constexpr KeyPiece kItem = piece(offsetof(B, item), 16, 217);
constexpr KeyPiece kItemRevision = piece(offsetof(B, item_revision), 2, 293);
constexpr KeyPiece kBothRevisions = piece(offsetof(B, item_revision), 4, 293);
constexpr KeyPiece kSubcentrePiece = piece(kDetail + offsetof(OperationDetail, subcentre), 15, 216);
constexpr KeyPiece kQualification = piece(kDetail + offsetof(OperationDetail, qualification), 2, 216);

inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0050", "LKPW0050", '1', kItem, kItem, true},
    {"WIN-LKPW0002", "LKPW0002", '1', kItem, {}, true},
    {"WIN-LKPW0046", "LKPW0046", '1', kItem, {}, true, kItemRevision},
    {"WIN-LKPW0047", "LKPW0047", '1', kItem, {}, true, kBothRevisions},
    {"WIN-LKPW0107", "LKPW0107", '1', kSubcentrePiece, kSubcentrePiece, true},
    {"WIN-LKPW0153", "LKPW0153", '1', kQualification, kQualification, true},
};

// The companion screens and how much of the operation their key holds:
// 0 none, 1 the operation number, 2 the number and the sub-number.
struct Companion {
    std::string_view event, target;
    int operation_part;
};
inline constexpr Companion kCompanions[] = {
    {"WIN-TECP0007", "TECP0007", 1}, {"WIN-TECP0005", "TECP0005", 2}, {"WIN-TECP0004", "TECP0004", 2},
    {"WIN-TECP0006", "TECP0006", 2}, {"WIN-TECP0003", "TECP0003", 1},
};

// The user's settings record of the screen (CHK00056).
struct Tecp0001Settings {
    Text<5> remembered;  // 1-5 the last code shown
    Text<75> kept_6;
};
static_assert(sizeof(Tecp0001Settings) == 80);

class TECP0001 : public frame::SessionScreen<TECP0001> {
public:
    TECP0001() : SessionScreen(kTecp0001Spec, b_.bytes()) {}

private:
    // ---- start
    void reset() override {
        b_ = B{};
        b_.head.code.set("00");
        for (auto& d : dates_) d.clear();
        current_revision_.clear();
        locked_item_.clear();
        loaded_key_.clear();
    }

    // R "PRINCIPAL": the settings, the company and unit record, the
    // qualification list.
    void start() override {
        if (read_settings())
            text_store(b_.remembered.bytes(), as_record<Tecp0001Settings>(settings_).remembered.view());
        else
            b_.remembered.clear();
        if (ok()) {
            Text<1> one("1");
            PurchasingDefaults record;
            routine(kCompanyRecord, one, record, b_.result);
            b_.company_record = record.company_record;
        }
        qualification_fill();
    }

    void save_settings() override {
        cancel(kReader);
        text_store(as_record<Tecp0001Settings>(settings_).remembered.bytes(), b_.remembered.view());
        write_settings();
    }

    // R "WIN1-TECP0001" and the start: CHK00095 "1", then the list.
    void qualification_fill() {
        if (!ok()) return;
        Text<1> one("1");
        PurchasingParameters record;
        routine(kPurchasingParams, one, record, b_.result);
        if (!ok()) return;
        qualifications(b_.list_op);
    }
    void qualifications(Text<1>& operation) {
        call(kQualifications, operation, b_.detail.qualification, b_.detail.qualification_text,
             b_.qualification_count, b_.qualification_list, b_.result, session_->database_type, env_, conn_);
    }

    // ---- the item and its revisions
    // "CODIGO-ITEM": the item read and checked, the previous item's lock
    // released, this one's taken; its current revision proposed.
    void item() {
        if (!ok()) return;
        loaded_key_.clear();
        Text<1> one("1");
        {
            Text<16> t16a, t16b;
            Text<10> t10;
            Text<40> t40;
            Num<8, 3> q1, q2, q3;
            routine(kItemRead, one, b_.item, b_.description, b_.unit, b_.item_chars, t16a, t10, t16b, t40, q1, q2,
                    q3, b_.result);
        }
        if (!ok()) return;
        {
            Text<15> t15;
            Text<1> t1;
            Text<3> t3;
            Text<2> t2a, t2b, t2c;
            current_revision_.clear();
            routine(kItemCheck, one, b_.item, b_.item_char, t15, current_revision_, t1, t3, t2a, t2b, t2c,
                    b_.result);
        }
        if (!ok()) return;
        {
            Text<1> three("3");
            Text<8> id(kTecp0001Spec.program_id), table(kLockTable);
            Text<80> key(b_.previous_item.view());
            call(frame::kLockRelease, three, session_->user_id, id, table, key, session_->database_type, env_,
                 conn_);
            locked_item_.clear();
        }
        Text<8> id(kTecp0001Spec.program_id), table(kLockTable);
        Text<80> key(b_.item.view());
        b_.previous_item = b_.item;
        call(kItemLock, session_->user_id, id, table, key, b_.result, session_->database_type, env_, conn_);
        if (!ok()) return;
        locked_item_ = std::string(b_.item.view());
        b_.item_revision = current_revision_;
    }

    template <class... F>
    void revision_check(char code, F&... more) {
        Text<1> c(std::string_view(&code, 1));
        Num<8> d1, d2;
        Text<15> t1, t2;
        Text<80> t80;
        routine(kRevisionCheck, c, b_.item, b_.item_revision, d1, t1, d2, t2, t80, b_.result);
    }
    void sheet_check(char code) {
        Text<1> c(std::string_view(&code, 1));
        Text<15> t1, t2;
        routine(kSheetCheck, c, b_.item, b_.item_revision, b_.sheet_revision, t1, t2, dates_[0], dates_[1],
                dates_[2], b_.result);
    }

    // "REV-ITEM": the revision checked; the sheet revision to choose again.
    void item_revision() {
        if (!ok()) return;
        loaded_key_.clear();
        revision_check('6');
        if (!ok()) return;
        b_.sheet_revision.clear();
        sheet_check('2');
    }
    // "REV-ITEM1": a revision other than the current one checked again.
    void item_revision_other() {
        if (!ok() || b_.item_revision == current_revision_) return;
        revision_check('5');
    }

    // "REV-FO": the sheet revision checked and its operations listed.
    void sheet() {
        if (!ok()) return;
        loaded_key_.clear();
        sheet_check('3');
        if (!ok()) return;
        b_.mode.set("A");
        Text<8> id(kTecp0001Spec.program_id);
        frame::EventName operation("REV-FO");
        auto& grid = field_at<GridBytes>(b_.bytes(), offsetof(B, rows));
        routine(kReader, operation, b_.item, b_.item_revision, b_.sheet_revision, b_.count, grid, b_.mode, id,
                session_->user_id, b_.result);
        if (ok() && locked_item_ == b_.item.view()) loaded_key_ = sheet_key();
        b_.current.set(Decimal(1));
        show_current();
    }

    // The sheet check's first date: the day the revision took effect.
    bool revision_effective() const { return dates_[0].view() != "00000000" && !dates_[0].value().is_zero(); }

    // "DELETAR": an effective revision may not go.
    void delete_guard() {
        if (revision_effective()) set_result(messages::kSheetRevisionEffective);
    }
    // "REV-CHAMADA": the companion screens of "D" and "C" need operations.
    void mode_guard() {
        if ((b_.asks_tecp0009() || b_.asks_tecp0008()) && b_.count.value().is_zero())
            set_result(messages::kItemHasNoOperationSheet);
    }

    // ---- the operation shown
    // "MONTA-TELA": row `current` into the detail; outside the list an
    // empty operation.
    void show_current() {
        const OperationRow* r = grid_row(b_, static_cast<long>(b_.current.value().to_int64()));
        show_row(r ? *r : OperationRow{}, b_.detail);
    }

    // "OPERACAO-FO": not zero, not listed yet; the lot and share proposed.
    void operation_check() {
        if (!ok()) return;
        if (b_.detail.operation.value().is_zero()) return set_result(messages::kOperationZero);
        const long count = std::min<long>(static_cast<long>(b_.count.value().to_int64()), kGridRows);
        for (long r = 0; r < count; ++r)
            if (b_.rows[r].operation.view() == b_.detail.operation.view()) return set_result(messages::kRecordExists);
        b_.detail.lot.set(Decimal(1));
        b_.detail.percentage.set(Decimal(100));
    }
    void lot_check() {
        if (ok() && b_.detail.lot.value().is_zero()) set_result(messages::kProductionLotZero);
    }
    void time_check() {
        if (ok() && b_.detail.execution_time.value().is_zero()) set_result(messages::kRunTimeZero);
    }
    void share_check() {
        if (!ok()) return;
        const bool quantity = !b_.detail.quantity.value().is_zero();
        const bool percentage = !b_.detail.percentage.value().is_zero();
        if (!quantity && !percentage) set_result(messages::kQuantityAndPercentZero);
        if (quantity && percentage) set_result(messages::kQuantityOrPercent);
    }
    void subcentre() {
        if (!ok()) return;
        Text<1> s("S"), t1;
        Text<2> t2;
        routine(kSubcentre, s, b_.detail.subcentre, b_.detail.screen_text, b_.detail.subcentre_text, t1, t2,
                b_.result);
    }
    void qualification() {
        if (ok()) qualifications(b_.list_op);
    }
    void nothing() {}

    // ---- windows and companion screens
    void lookup() {
        if (const Lookup* l = frame::lookup_for(kLookups, b_.event.view())) open_lookup_window(*l);
    }
    void companion() {
        for (const Companion& c : kCompanions)
            if (b_.event == c.event) companion_screen(c.target, c.operation_part);
    }
    void companion_screen(std::string_view target, int operation_part) {
        std::string key = std::string(b_.item.view()) + std::string(b_.item_revision.view()) +
                          std::string(b_.sheet_revision.view());
        if (operation_part >= 1) key += b_.detail.operation.view();
        if (operation_part >= 2) key += b_.detail.sub_number.view();
        open_sub_screen(target, '1', key, [](const SessionRecord&) {}, 187);
    }

    // P "WIN-TECP0001": the companion screen of the mode, then the item's
    // lock released.
    void main_save() {
        for (auto& m : b_.marks_1) m.clear();
        if (b_.asks_tecp0009()) companion_screen("TECP0009", 0);
        if (b_.asks_tecp0008()) companion_screen("TECP0008", 0);
        release();
    }

    // B "ENGAIREV" and the main window's P: the item's lock.
    void release() {
        release_tables({kLockTable});
        locked_item_.clear();
        loaded_key_.clear();
    }

    // ---- the operation save
    // P "WIN1-TECP0001": by the row operation, the operation inserted at
    // the current row, changed there, or the listed one deleted, in one
    // transaction; the list follows what was committed.
    void operation_save() {
        for (auto& m : b_.marks_2) m.clear();
        const char op = b_.row_operation.view()[0];
        if (op != 'I' && op != 'A' && op != 'E') return;
        if (loaded_key_.empty() || loaded_key_ != sheet_key() || locked_item_ != b_.item.view())
            return set_result(messages::kRecordNotFound);
        if (!dates_[0].value().is_zero()) return set_result(messages::kSheetRevisionEffective);
        const long current = static_cast<long>(b_.current.value().to_int64());
        const long count = static_cast<long>(b_.count.value().to_int64());
        if (op == 'I' && count >= static_cast<long>(kGridRows)) return set_result(messages::kTooManyEntries);
        if (op == 'I' && (current < 1 || current > count + 1)) return set_result(messages::kRecordNotFound);
        if (op != 'I' && (current < 1 || current > count)) return set_result(messages::kRecordNotFound);
        set_result(0);
        OperationDetail& d = b_.detail;
        const bool committed = db::run_save(context(), [&] {
            if (op == 'E') {
                const OperationRow& listed = b_.rows[current - 1];
                Text<1> three("3");
                Num<5> number = listed.operation;
                Num<2> sub = listed.sub_number;
                return erp::call(kRemoval, three, b_.item, b_.item_revision, b_.sheet_revision, number, sub,
                                 session_->database_type, env_, conn_);
            }
            if (op == 'I') {
                Text<1> blank;
                return erp::call(kInsert, b_.item, b_.item_revision, b_.sheet_revision, d.operation, d.sub_number,
                                 d.subcentre, d.qualification, d.first_time, d.execution_time, d.lot, d.quantity,
                                 d.percentage, d.value, blank, session_->database_type, env_, conn_);
            }
            return erp::call(kUpdate, b_.item, b_.item_revision, b_.sheet_revision, d.operation, d.sub_number,
                             d.subcentre, d.qualification, d.first_time, d.execution_time, d.lot, d.quantity,
                             d.percentage, d.value, session_->database_type, env_, conn_);
        });
        if (!committed) return set_result(messages::kRecordNotFound);
        if (op == 'I') grid_insert(b_, row_of(d));
        if (op == 'A') grid_change(b_, row_of(d));
        if (op == 'E') grid_remove(b_);
    }

    std::string sheet_key() const {
        return std::string(b_.item.view()) + std::string(b_.item_revision.view()) +
               std::string(b_.sheet_revision.view());
    }

    struct GridBytes : RecordBytes<GridBytes> {
        char bytes_[kGridRows * sizeof(OperationRow)];
    };

    B b_;
    Num<8> dates_[3];            // the dates CHK00168 answered last
    Text<2> current_revision_;   // the item's current revision (CHK00003)
    std::string locked_item_;    // the item whose lock CHK00094 granted
    std::string loaded_key_;     // the sheet "REV-FO" loaded with "00000"

public:
    static constexpr auto events = frame::events<TECP0001>({
        {'R', "WIN1-TECP0001", &TECP0001::qualification_fill},
        {'C', "SOBRE", &TECP0001::about},
        {'C', "WIN-LKPW0050", &TECP0001::lookup},
        {'C', "WIN-LKPW0002", &TECP0001::lookup},
        {'C', "WIN-LKPW0046", &TECP0001::lookup},
        {'C', "WIN-LKPW0047", &TECP0001::lookup},
        {'C', "WIN-LKPW0107", &TECP0001::lookup},
        {'C', "WIN-LKPW0153", &TECP0001::lookup},
        {'C', "CODIGO-ITEM", &TECP0001::item},
        {'C', "REV-ITEM", &TECP0001::item_revision},
        {'C', "REV-ITEM1", &TECP0001::item_revision_other},
        {'C', "REV-FO", &TECP0001::sheet},
        {'C', "DELETAR", &TECP0001::delete_guard},
        {'C', "REV-CHAMADA", &TECP0001::mode_guard},
        {'C', "MONTA-TELA", &TECP0001::show_current},
        {'C', "OPERACAO", &TECP0001::nothing},
        {'C', "OPERACAO-FO", &TECP0001::operation_check},
        {'C', "SUBCENTRO", &TECP0001::subcentre},
        {'C', "LOTE-PRODUCAO", &TECP0001::lot_check},
        {'C', "QUALIFICACAO", &TECP0001::qualification},
        {'C', "TEMPO-EXEC", &TECP0001::time_check},
        {'C', "PERC-FO", &TECP0001::share_check},
        {'C', "EXCLUSAO", &TECP0001::nothing},
        {'C', "WIN-TECP0007", &TECP0001::companion},
        {'C', "WIN-TECP0005", &TECP0001::companion},
        {'C', "WIN-TECP0004", &TECP0001::companion},
        {'C', "WIN-TECP0006", &TECP0001::companion},
        {'C', "WIN-TECP0003", &TECP0001::companion},
        {'P', "WIN-TECP0001", &TECP0001::main_save},
        {'P', "WIN1-TECP0001", &TECP0001::operation_save},
        {'B', "ENGAIREV", &TECP0001::release},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(TECP0001, kTecp0001Spec, routines::TECP0001);
}  // namespace erp::tec
