// TECP0002 operation-sheet revision and description screen. For an item
// (held under the lock of "ENGAIREV") and its revision, the user reads an
// operation-sheet revision through TECV0002 ("A" stored, "I" new), gives
// its date and writes its three texts ("D", "M", "I", 99 lines of 55)
// through the editing routine CHK00008, one kind at a time, with topics of
// GENP0014 inserted when the topic setting is "L". The save is one
// transaction (db::run_save): the revision inserted, changed (its texts
// replaced whole) or deleted; a writer or statement that fails rolls it
// all back and the stored texts stay as they were.
//
// A save writes only what was read and held: an update or delete of the
// revision the last "REV-FO" read (a delete only after "EXCLUIR" passed for
// it), an insert of one it reported new, each while the item's lock is
// held. A committed save releases the lock, so a further save needs the
// item chosen again. Otherwise nothing is written and 3 "Registro não
// cadastrado" shows.
#include <algorithm>
#include <cstring>
#include <string>

#include "messages/2100.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/TEC/TECP0002.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/session_screen.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00008.hpp"
#include "routines/CHK/CHK00011.hpp"
#include "routines/CHK/CHK00094.hpp"
#include "routines/CHK/CHK00168.hpp"
#include "routines/CHK/CHK00249.hpp"
#include "routines/DEL/DA013R01.hpp"
#include "routines/DEL/DA014R01.hpp"
#include "routines/INS/DA013N01.hpp"
#include "routines/INS/DA014N01.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/TEC/TECP0002.hpp"
#include "routines/TEC/TECV0002.hpp"
#include "routines/UPD/DA014C01.hpp"

namespace erp::tec {
namespace tecp0002_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::TECV0002;
inline constexpr std::string_view kItemRead = routines::CHK00002;
inline constexpr std::string_view kItemCheck = routines::CHK00003;
inline constexpr std::string_view kRevisionCheck = routines::CHK00011;
inline constexpr std::string_view kSheetCheck = routines::CHK00168;
inline constexpr std::string_view kUseCheck = routines::CHK00249;
inline constexpr std::string_view kItemLock = routines::CHK00094;
inline constexpr std::string_view kEditor = routines::CHK00008;
inline constexpr std::string_view kTopics = "GENP0014";
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kRevisionInsert = routines::DA014N01;
inline constexpr std::string_view kRevisionUpdate = routines::DA014C01;
inline constexpr std::string_view kRevisionRemoval = routines::DA014R01;
inline constexpr std::string_view kTextInsert = routines::DA013N01;
inline constexpr std::string_view kTextRemoval = routines::DA013R01;
inline constexpr std::string_view kLockTable = "ENGAIREV";

inline constexpr char kKinds[] = {'D', 'M', 'I'};

using B = Tecp0002Block;
constexpr KeyPiece piece(std::size_t offset, std::size_t width, std::size_t position) {
    return {offset, width, position - 215};
}
// The item, its description, unit and CHK00003 character stand together
// (217-292), the item revision after them (293-294).
constexpr KeyPiece kItem = piece(offsetof(B, item), 16, 217);
constexpr KeyPiece kItemData = piece(offsetof(B, item), 76, 217);
constexpr KeyPiece kItemDataRevision = piece(offsetof(B, item), 78, 217);

inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0050", "LKPW0050", '1', kItem, kItem, true},
    {"WIN-LKPW0002", "LKPW0002", '1', kItemData, {}, true},
    {"WIN-LKPW0046", "LKPW0046", '1', kItemDataRevision, {}, true},
};

int kind_index(char k) { return k == 'D' ? 0 : k == 'M' ? 1 : k == 'I' ? 2 : 0; }

// The user's settings record of the screen (CHK00056).
struct Tecp0002Settings {
    Text<1> kind;  // 1
    Text<1> topic_setting;  // 2
    Text<78> kept_3;
};
static_assert(sizeof(Tecp0002Settings) == 80);

class TECP0002 : public frame::SessionScreen<TECP0002> {
public:
    TECP0002() : SessionScreen(kTecp0002Spec, b_.bytes()) {}

private:
    // ---- start
    void reset() override {
        b_ = B{};
        b_.head.code.set("00");
        for (auto& t : texts_) t.clear();
        topic_.clear();
        remembered_ = 'D';
        locked_item_.clear();
        forget_read();
    }

    // Every R: the settings, kind and topic setting ("D" and "L" without).
    void start() override {
        if (read_settings()) {
            b_.kind = as_record<Tecp0002Settings>(settings_).kind;
            b_.topic_setting = as_record<Tecp0002Settings>(settings_).topic_setting;
        } else {
            b_.kind.set("D");
            b_.topic_setting.set("L");
        }
        if (!b_.known_kind()) b_.kind.set("D");
    }

    void save_settings() override {
        cancel(kReader);
        as_record<Tecp0002Settings>(settings_).kind = b_.kind;
        as_record<Tecp0002Settings>(settings_).topic_setting = b_.topic_setting;
        write_settings();
    }

    // ---- the item and its revisions
    // "CODIGO-ITEM": the item read and checked, its current revision
    // proposed, the screen's lock moved to it.
    void item() {
        if (!ok()) return;
        forget_read();
        Text<1> one("1");
        {
            Text<2> chars;
            Text<16> t16a, t16b;
            Text<10> t10;
            Text<40> t40;
            Num<8, 3> q1, q2, q3;
            routine(kItemRead, one, b_.item, b_.description, b_.unit, chars, t16a, t10, t16b, t40, q1, q2, q3,
                    b_.result);
        }
        if (!ok()) return;
        b_.item_revision.clear();
        b_.sheet_revision.clear();
        {
            Text<15> t15;
            Text<1> t1;
            Text<3> t3;
            Text<2> t2a, t2b, t2c;
            routine(kItemCheck, one, b_.item, b_.item_char, t15, b_.item_revision, t1, t3, t2a, t2b, t2c,
                    b_.result);
        }
        if (!ok()) return;
        release_tables({kLockTable});
        locked_item_.clear();
        Text<8> id(kTecp0002Spec.program_id), table(kLockTable);
        Text<80> key(b_.item.view());
        call(kItemLock, session_->user_id, id, table, key, b_.result, session_->database_type, env_, conn_);
        if (ok()) locked_item_ = std::string(b_.item.view());
    }

    void sheet_check(char code) {
        Text<1> c(std::string_view(&code, 1));
        Text<15> t1, t2;
        Num<8> d1, d2, d3;
        routine(kSheetCheck, c, b_.item, b_.item_revision, b_.sheet_revision, t1, t2, d1, d2, d3, b_.result);
    }

    // "REV-ITEM": the revision checked; the sheet revision to choose again.
    void item_revision() {
        if (!ok()) return;
        forget_read();
        Text<1> six("6");
        Num<8> d1, d2;
        Text<15> t1, t2;
        Text<80> t80;
        routine(kRevisionCheck, six, b_.item, b_.item_revision, d1, t1, d2, t2, t80, b_.result);
        if (!ok()) return;
        b_.sheet_revision.clear();
        sheet_check('2');
        set_result(0);
    }

    void read(std::string_view operation) {
        frame::EventName op(operation);
        Text<8> id(kTecp0002Spec.program_id);
        routine(kReader, op, b_.item, b_.item_revision, b_.sheet_revision, b_.revision_date, b_.effective_date,
                texts_[0], texts_[2], texts_[1], session_->user_id, id, b_.mode, b_.result);
    }

    // "REV-FO": the revision and its texts; the text of the kind shown
    // opened in the editor.
    void sheet() {
        if (!ok()) return;
        forget_read();
        read("REV-FO");
        if (!ok()) return;
        for (auto& t : texts_) t.clear();
        if (b_.sheet_loaded()) read("DESC-REV-FO");
        if (!ok()) return;
        read_mode_ = b_.mode.view()[0];
        read_key_ = revision_key();
        mark_unchanged();
        open_text();
    }

    // The text of the kind shown into the editor.
    void open_text() {
        remembered_ = b_.kind.view()[0];
        b_.text = texts_[kind_index(remembered_)];
        if (!ok()) return;
        b_.counter_1.set(Decimal(1));
        b_.editor_digits.clear();
        editor("INICIALIZA");
    }

    void editor(std::string_view function) {
        frame::EventName f(function);
        routine(kEditor, f, b_.topic_setting, b_.counter_1, b_.counter_2, b_.counter_3, b_.page, b_.text, topic_,
                b_.result);
    }

    // "REV-FO1": an effective revision may not change.
    void effective_guard() {
        if (!b_.effective_date.value().is_zero()) set_result(messages::kSheetRevisionEffective);
    }

    // "DESCR-REV-FO": the editor's text kept for its kind, the kind now
    // shown opened.
    void switch_kind() {
        not_a_change(b_.kind.bytes());
        if (ok()) editor("EFETIVA");
        texts_[kind_index(remembered_)] = b_.text;
        if (ok()) open_text();
    }

    // "DATA-REV-FO".
    void date_check() {
        if (ok()) call(kDateCheck, b_.revision_date, b_.result);
    }

    // "EXCLUIR": CHK00168 "8", then the other modules' check CHK00249.
    void delete_check() {
        delete_checked_.clear();
        if (!ok()) return;
        sheet_check('8');
        if (!ok()) return;
        Num<3> first(Decimal(1));
        call(kUseCheck, first, b_.item, b_.item_revision, b_.sheet_revision, b_.result, session_->database_type,
             env_, conn_);
        if (ok()) delete_checked_ = revision_key();
    }

    // "TOPICO": a topic chosen in GENP0014 inserted into the text when the
    // topic setting is "L"; otherwise discarded.
    void topic() {
        open_called(kTopics, [&](const std::string& path) {
            Text<8> id(kTecp0002Spec.program_id);
            Text<1> flag("S");
            b_.topic_chosen.set("N");
            topic_.clear();
            try {
                call(path, id, session_->user_id, flag, b_.topic_setting, b_.topic_chosen, topic_,
                     session_->company, session_->unit, session_->database_type, env_, conn_);
            } catch (const CallError&) {
            }
            if (b_.chosen_topic_goes_in() && !topic_.trimmed().empty())
                editor("TOPICO");
            else
                topic_.clear();
        });
    }

    // The eight editing events: CHK00008 with the event name.
    void edit() { editor(b_.event.trimmed()); }

    void lookup() {
        if (const Lookup* l = frame::lookup_for(kLookups, b_.event.view())) open_lookup_window(*l);
    }

    // ---- save
    // P "WIN-TECP0002": by screen mode, the revision read inserted, changed
    // or deleted with its texts in one transaction; then the item's lock
    // released.
    void save() {
        blank_field_flags();
        const char mode = b_.mode.view()[0];
        const std::string key = revision_key();
        const bool held = !locked_item_.empty() && locked_item_ == b_.item.view() && read_key_ == key;
        const bool may = held && ((mode == 'I' && read_mode_ == 'I') || (mode == 'A' && read_mode_ == 'A') ||
                                  (mode == 'E' && read_mode_ == 'A' && delete_checked_ == key));
        if (!may) return set_result(messages::kRecordNotFound);
        set_result(0);
        // The editor's page into the text of the kind shown, kept also when
        // the save fails.
        editor("EFETIVA");
        texts_[kind_index(b_.kind.view()[0])] = b_.text;
        const Text<kDescriptionWidth> shown = b_.text;
        int rc = 0;
        const bool committed = db::run_save(context(), [&] {
            if (mode == 'E') {
                Text<1> two("2");
                return erp::call(kRevisionRemoval, two, b_.item, b_.item_revision, b_.sheet_revision,
                                 session_->database_type, env_, conn_);
            }
            if (mode == 'I') {
                rc = erp::call(kRevisionInsert, b_.item, b_.item_revision, b_.sheet_revision, session_->user_id,
                               b_.revision_date, session_->company, session_->unit, session_->database_type,
                               env_, conn_);
            } else {
                rc = erp::call(kRevisionUpdate, b_.item, b_.item_revision, b_.sheet_revision, b_.revision_date,
                               session_->database_type, env_, conn_);
                Text<1> two("2");
                Num<2> zero;
                if (rc == 0)
                    rc = erp::call(kTextRemoval, two, b_.item, b_.item_revision, b_.sheet_revision, b_.kind, zero,
                                   session_->database_type, env_, conn_);
            }
            for (char k : kKinds) {
                if (rc != 0) break;
                const Text<kDescriptionWidth>& t = texts_[kind_index(k)];
                if (t.trimmed().empty()) continue;
                Text<1> kind(std::string_view(&k, 1));
                b_.text = t;
                rc = erp::call(kTextInsert, b_.item, b_.item_revision, b_.sheet_revision, kind, b_.text,
                               session_->database_type, env_, conn_);
            }
            return rc;
        });
        // The editor goes on with the text of the kind shown.
        b_.text = shown;
        remembered_ = b_.kind.view()[0];
        if (!committed) return set_result(messages::kRecordNotFound);
        release();
    }

    // B "ENGAIREV" and every committed save: the item's lock.
    void release() {
        release_tables({kLockTable});
        locked_item_.clear();
        forget_read();
    }

    std::string revision_key() const {
        return std::string(b_.item.view()) + std::string(b_.item_revision.view()) +
               std::string(b_.sheet_revision.view());
    }
    void forget_read() {
        read_mode_ = ' ';
        read_key_.clear();
        delete_checked_.clear();
    }

    B b_;
    Text<kDescriptionWidth> texts_[3];  // "D", "M", "I"
    Text<kDescriptionWidth> topic_;     // a topic's text from GENP0014
    char remembered_ = 'D';             // the kind of the text in the editor
    std::string locked_item_;           // the item whose lock CHK00094 granted
    char read_mode_ = ' ';              // what the last "REV-FO" answered
    std::string read_key_;              // for this revision
    std::string delete_checked_;        // the revision "EXCLUIR" passed for

public:
    static constexpr auto events = frame::events<TECP0002>({
        {'C', "SOBRE", &TECP0002::about},
        {'C', "WIN-LKPW0050", &TECP0002::lookup},
        {'C', "WIN-LKPW0002", &TECP0002::lookup},
        {'C', "WIN-LKPW0046", &TECP0002::lookup},
        {'C', "CODIGO-ITEM", &TECP0002::item},
        {'C', "REV-ITEM", &TECP0002::item_revision},
        {'C', "REV-FO", &TECP0002::sheet},
        {'C', "REV-FO1", &TECP0002::effective_guard},
        {'C', "DESCR-REV-FO", &TECP0002::switch_kind},
        {'C', "DATA-REV-FO", &TECP0002::date_check},
        {'C', "EXCLUIR", &TECP0002::delete_check},
        {'C', "TOPICO", &TECP0002::topic},
        {'C', "LINHA99", &TECP0002::edit},
        {'C', "FORMATA", &TECP0002::edit},
        {'C', "MOVE-TEXTO", &TECP0002::edit},
        {'C', "PRO-INICIO", &TECP0002::edit},
        {'C', "PRO-FINAL", &TECP0002::edit},
        {'C', "ABRE-LINHA", &TECP0002::edit},
        {'C', "EXCLUI-LINHA", &TECP0002::edit},
        {'C', "DESEDITA", &TECP0002::edit},
        {'P', "WIN-TECP0002", &TECP0002::save},
        {'B', "ENGAIREV", &TECP0002::release},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(TECP0002, kTecp0002Spec, routines::TECP0002);
}  // namespace tecp0002_local
}  // namespace erp::tec
