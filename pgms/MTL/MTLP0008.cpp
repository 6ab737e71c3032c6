// MTLP0008: the observations editor of a receiving note. The user edits one
// of the note's two observation texts ("000" or "ZZZ"), up to 99 lines of 55
// characters shown ten at a time; the editor routine CHK00008 keeps the page,
// its counters and the whole table in step with the screen's editing events,
// and a save stores the table as the routine leaves it after "EFETIVA".
//
// Started by the receiving-note screen MTLP0006 (START-MODE "1", the note
// number in START-KEY-AREA positions 1-10 and a line key in 11-13), or from
// the menu without a note.
//
// A save writes only for the note and line key this screen read and holds:
// those of its last "NUMERO-NRM" and "OBSERVACAO-NRM" that answered "00000".
// It runs "EFETIVA" first and writes nothing unless the routine answered
// "00000"; then the delete, the insert and the release of the note's lock
// run in the save bracket, rolled back as a whole when one of them fails (a
// rolled-back save keeps the lock). After a committed save, or after the
// note's lock was released on request, a further save needs the note read
// again.
#include "pgms/MTL/MTLP0008.hpp"

#include <cstring>
#include <string>

#include "messages/record_not_found.hpp"
#include "pgms/MTL/MTLV0008.hpp"
#include "pgms/MTL/lookup_keys.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00008.hpp"
#include "routines/DEL/DA050R01.hpp"
#include "routines/INS/DA050N01.hpp"
#include "routines/MTL/MTLP0008.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/context.hpp"

namespace erp::mtl {
namespace mtlp0008_local {
namespace {

using frame::SessionView;

inline constexpr std::string_view kDateTime = routines::STDR0033;
inline constexpr std::string_view kEditor = routines::CHK00008;
inline constexpr std::string_view kObservationDelete = routines::DA050R01;
inline constexpr std::string_view kObservationInsert = routines::DA050N01;
inline constexpr std::string_view kTopics = "GENP0014";
inline constexpr std::string_view kNoteLookup = "LKPW0094";

// The user's settings record of the screen (CHK00056).
struct Mtlp0008Settings {
    Text<1> observation_set;  // 1
    Text<1> editor_mode;      // 2
    Text<78> kept_3;
};
static_assert(sizeof(Mtlp0008Settings) == 80 && offsetof(Mtlp0008Settings, editor_mode) == 1);

// The note and line key a save may write for.
struct Held {
    std::string number;  // ten digits; empty: no note held
    std::string key;     // the line key read for it; empty: none
    int refusal = 0;     // the last note read's refusal
};

class MTLP0008 : public frame::AreaScreen<MTLP0008> {
public:
    MTLP0008() : AreaScreen(kMtlp0008Spec, b_.bytes()) {}

private:
    Mtlp0008Block b_;
    CommonArea local_;       // the program's copy of the common area
    Text<5445> topic_text_;  // what the topic program hands back
    Num<2> no_line_;         // "00", passed to the observation remover
    Held held_;


    Mtlp0008Settings& settings_record() { return field_at<Mtlp0008Settings>(settings_.bytes()); }

    // The line key: positions 11-13 of the local START-KEY-AREA.
    Text<3>& line_key() { return field_at<Text<3>>(local_.start_key.bytes(), 10); }

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = Mtlp0008Block{};
        b_.fixed.clear();
        held_ = Held{};
        topic_text_.clear();
        settings_.clear();
        settings_code_.clear();
        local_ = CommonArea{};
        Text<21> now;
        call(kDateTime, now, area_->company, area_->unit, area_->database_type, env_, conn_);
        take_start_area(*area_, local_);
    }

    // The load step (the start and "R"): settings, then the note and its
    // text when started with one.
    void start() override {
        if (read_settings()) {
            b_.observation_set = settings_record().observation_set;
            b_.editor_mode = settings_record().editor_mode;
        } else {
            b_.observation_set.set("Z");
            b_.editor_mode.set("L");
        }
        if (!ok() || !b_.started_with_note()) return;
        b_.nrm_number = field_at<NoteKey>(local_.start_key.bytes()).number;
        if (ok()) {
            if (line_key() == "000") b_.observation_set.set("0");
            if (line_key() == "ZZZ") b_.observation_set.set("Z");
        }
        if (ok()) {
            event().set("NUMERO-NRM");
            note();
        }
        if (ok()) {
            event().set("OBSERVACAO-NRM");
            observations();
        }
    }

    void save_settings() override {
        cancel(kMtlv0008Path);
        settings_record().observation_set = b_.observation_set;
        settings_record().editor_mode = b_.editor_mode;
        write_settings();
    }

    // ---------------------------------------------------------------- reader
    void reader() {
        Text<1> op;
        ArgView a[] = {arg(event()),           arg(b_.nrm_number),     arg(b_.supplier_type),
                       arg(b_.supplier_code),  arg(b_.invoice_type),   arg(b_.invoice_series),
                       arg(b_.invoice_number), arg(b_.supplier_cnpj),  arg(b_.supplier_cpf),
                       arg(b_.cnpj_cpf),       arg(b_.short_name),     arg(line_key()),
                       arg(b_.observation_table), arg(b_.mode),        arg(area_->user_id),
                       arg(own_id_),           arg(b_.result),         arg(area_->company),
                       arg(area_->unit),       arg(area_->database_type), env_,
                       conn_};
        Registry::instance().call(kMtlv0008Path, Args(a, std::size(a)));
    }
    Text<8> own_id_{kMtlp0008Spec.program_id};

    // "NUMERO-NRM": the note's header, locked for this user and program.
    void note() {
        if (!ok()) return;
        b_.mode.set("A");
        event().set("NUMERO-NRM");
        reader();
        held_ = Held{};
        if (ok())
            held_.number = std::string(b_.nrm_number.view());
        else
            held_.refusal = static_cast<int>(b_.result.value().to_int64());
    }

    // "OBSERVACAO-NRM": the text under the line key of the chosen set, then
    // the editor's first page.
    void observations() {
        if (ok()) {
            if (b_.first_observation_set()) line_key().set("000");
            if (b_.last_observation_set()) line_key().set("ZZZ");
        }
        if (ok()) {
            b_.observation_table.clear();
            event().set("OBSERVACAO-NRM");
            reader();
            if (ok() && held_.number == b_.nrm_number.view()) held_.key = std::string(line_key().view());
        }
        if (ok()) {
            b_.editor_counter1.set(Decimal(1));
            b_.screen_counter1.set(Decimal(1));
            event().set("INICIALIZA");
            editor();
        }
    }

    // ---------------------------------------------------------------- editor
    // CHK00008 with the event name in the block.
    void editor() {
        call(kEditor, event(), b_.editor_mode, b_.editor_counter1, b_.editor_counter2, b_.editor_counter3,
             b_.page, b_.observation_table, topic_text_, b_.result, area_->company, area_->unit,
             area_->database_type, env_, conn_);
    }

    // "TOPICO": a ready-made text from the topic program, taken only in
    // editor mode "L".
    void topic() {
        const auto started = launch(kTopics);
        set_result(0);
        if (!started) return;
        const std::string path(started->path_text());
        local_.first_call.set("S");
        b_.option2.set("N");
        topic_text_.clear();
        Text<8> id(kMtlp0008Spec.program_id);
        call(path, id, area_->user_id, local_.first_call, b_.editor_mode, b_.option2, topic_text_, area_->company,
             area_->unit, area_->database_type, env_, conn_);
        cancel(path);
        continue_screen();
        if (b_.topic_chosen() && b_.takes_topics() && !topic_text_.trimmed().empty()) {
            event().set("TOPICO");
            editor();
        }
        topic_text_.clear();
    }

    // "WIN-LKPW0094": the note lookup; the chosen note is read only when
    // the screen raises "NUMERO-NRM".
    void note_lookup() {
        open_program(
            kNoteLookup, *area_, local_, false,
            [&] {
                local_.start_mode.set("1");
                field_at<NoteKey>(local_.start_key.bytes()).number = b_.nrm_number;
            },
            [&] { b_.nrm_number = field_at<NoteKey>(local_.start_key.bytes()).number; });
    }

    // ---------------------------------------------------------------- save
    // "WIN-MTLP0008": the text under the line key replaced, for the note
    // and line key this screen holds.
    void save() {
        if (held_.number.empty() || held_.number != b_.nrm_number.view() || held_.key.empty() ||
            held_.key != line_key().view()) {
            set_result(held_.refusal != 0 ? held_.refusal : messages::kRecordNotFound);
            return;
        }
        b_.flags.clear();
        event().set("EFETIVA");
        editor();
        if (!ok()) return;
        const bool stored = db::run_save(context(), [&] {
            Text<1> two("2");
            int rc = call(kObservationDelete, two, b_.nrm_number, line_key(), no_line_, area_->company, area_->unit,
                          area_->database_type, env_, conn_);
            if (rc != 0) return rc;
            if (!b_.observation_table.trimmed().empty()) {
                rc = call(kObservationInsert, b_.nrm_number, line_key(), b_.observation_table, area_->company,
                          area_->unit, area_->database_type, env_, conn_);
                if (rc != 0) return rc;
            }
            return release_note();
        });
        if (!stored) {
            if (ok()) set_result(messages::kRecordNotFound);
            return;
        }
        held_ = Held{};
    }

    // The note's lock: DA019R01 "2" for "ADMANRMC" with a blank key.
    int release_note() {
        const SessionView s = session();
        Text<1> op("2");
        Text<8> table("ADMANRMC");
        Text<80> key;
        return call(frame::kLockRelease, op, s.user, own_id_, table, key, s.database_type, s.env, s.conn);
    }

    // B "ADMANRMC": the note's lock released; the note is no longer held.
    void release() {
        release_note();
        held_ = Held{};
    }

public:
    static constexpr auto events = frame::events<MTLP0008>({
        {'C', "SOBRE", &MTLP0008::about},
        {'C', "WIN-LKPW0094", &MTLP0008::note_lookup},
        {'C', "NUMERO-NRM", &MTLP0008::note},
        {'C', "OBSERVACAO-NRM", &MTLP0008::observations},
        {'C', "TOPICO", &MTLP0008::topic},
        {'C', "LINHA99", &MTLP0008::editor},
        {'C', "FORMATA", &MTLP0008::editor},
        {'C', "MOVE-TEXTO", &MTLP0008::editor},
        {'C', "PRO-INICIO", &MTLP0008::editor},
        {'C', "PRO-FINAL", &MTLP0008::editor},
        {'C', "ABRE-LINHA", &MTLP0008::editor},
        {'C', "EXCLUI-LINHA", &MTLP0008::editor},
        {'C', "DESEDITA", &MTLP0008::editor},
        {'P', "WIN-MTLP0008", &MTLP0008::save},
        {'B', "ADMANRMC", &MTLP0008::release},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(MTLP0008, kMtlp0008Spec, routines::MTLP0008);

}  // namespace mtlp0008_local
}  // namespace erp::mtl
