// SLSP0009: the invoice observations screen. The user edits the additional
// observations of one issued invoice, up to 99 lines of 55 characters
// stored in VNDANFOB under the line key "ZZ", shown ten at a time; the
// editor routine CHK00008 keeps the page, its counters and the whole text
// in step with the screen's editing events.
//
// The invoice header screen opens it with START-MODE "1" and the invoice
// (type in START-KEY-AREA position 1, number in 2-11): the invoice and its
// text are read at once, and an invoice that cannot be read ends the screen
// with its message in a box. Started otherwise, it waits for an invoice.
//
// A save writes only for the invoice of the last "NUMERO-NFF" and
// "OBSERVACAO-NFF" that answered "00000", while the screen still shows it;
// otherwise nothing is written and the screen shows the refusal of that
// read (374 when nothing was read). The delete of the "ZZ" lines, "EFETIVA",
// the insert of the text and the release of the invoice's lock run in the
// save bracket: a failing writer or an "EFETIVA" answering a code rolls the
// whole save back, so the stored observations stay as they were (and the
// lock stays held). After a committed save a further save needs the invoice
// read again.
#include "pgms/SLS/SLSP0009.hpp"

#include <cstring>
#include <string>

#include "messages/0300.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "pgms/SLS/SLSV0009.hpp"
#include "pgms/SLS/invoice_start_key.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00008.hpp"
#include "routines/DEL/DA036R01.hpp"
#include "routines/INS/DA036N02.hpp"
#include "routines/SLS/SLSP0009.hpp"
#include "runtime/db/context.hpp"

namespace erp::sls {
namespace slsp0009_local {
namespace {

using frame::Lookup;
using frame::lookup_for;
using frame::SessionView;
using B = Slsp0009Block;

inline constexpr std::string_view kEditor = routines::CHK00008;
inline constexpr std::string_view kObservationDelete = routines::DA036R01;
inline constexpr std::string_view kObservationInsert = routines::DA036N02;
inline constexpr std::string_view kStandardTexts = "GENP0014";

constexpr Lookup kLookups[] = {
    {"WIN-LKPW0100", "LKPW0100", '1', {offsetof(B, invoice_type), 11, 1}, {offsetof(B, invoice_type), 11, 1}},
};

// The invoice a save may write for.
struct Held {
    std::string key;      // type and number; empty: none
    bool text = false;    // its text was loaded
    int refusal = 0;      // the last invoice read's refusal
};

// The user's settings record of the screen (CHK00056).
struct Slsp0009Settings {
    Text<1> invoice_type;  // 1
    Text<1> editor_mode;   // 2
    Text<78> kept_3;
};
static_assert(sizeof(Slsp0009Settings) == 80 && offsetof(Slsp0009Settings, editor_mode) == 1);

class SLSP0009 : public frame::AreaScreen<SLSP0009> {
public:
    SLSP0009() : AreaScreen(kSlsp0009Spec, b_.bytes()) {}

private:
    B b_;
    CommonArea local_;             // the program's copy of the common area
    Text<kTextLines * kTextWidth> standard_text_;
    Num<2> no_counter_;            // "00", the writers' two counters
    Held held_;
    Text<8> own_id_{kSlsp0009Spec.program_id};

    Slsp0009Settings& settings_record() { return field_at<Slsp0009Settings>(settings_.bytes()); }

    std::string key_on_screen() const {
        return std::string(b_.invoice_type.view()) + std::string(b_.invoice_number.view());
    }

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        b_.fixed.clear();
        held_ = Held{};
        standard_text_.clear();
        no_counter_.clear();
        settings_.clear();
        settings_code_.clear();
        local_ = CommonArea{};
        take_start_area(*area_, local_);
    }

    // The load step (the start and "R"): the settings, then the invoice and
    // its text when started with one.
    void start() override {
        if (read_settings()) {
            b_.invoice_type = settings_record().invoice_type;
            b_.editor_mode = settings_record().editor_mode;
        } else {
            b_.invoice_type.set("S");
            b_.editor_mode.set("L");
        }
        if (!ok() || !b_.started_with_invoice()) return;
        const InvoiceStartKey& key = field_at<InvoiceStartKey>(local_.start_key.bytes());
        b_.invoice_type = key.type;
        text_store(b_.invoice_number.bytes(), key.number.view());
        event().set("NUMERO-NFF");
        invoice();
        if (!ok()) return;
        event().set("OBSERVACAO-NFF");
        text();
    }

    void save_settings() override {
        cancel(kSlsv0009Path);
        settings_record().invoice_type = b_.invoice_type;
        settings_record().editor_mode = b_.editor_mode;
        write_settings();
    }

    // ---------------------------------------------------------------- reader
    void reader() {
        ArgView a[] = {arg(event()),           arg(b_.invoice_type),  arg(b_.invoice_number),
                       arg(b_.customer_type),  arg(b_.customer_code), arg(b_.issue_date),
                       arg(b_.print_flag),     arg(b_.nfe_status),    arg(b_.register_flag),
                       arg(b_.customer_cnpj),  arg(b_.customer_cpf),  arg(b_.cnpj_cpf),
                       arg(b_.short_name),     arg(b_.lines),         arg(b_.mode),
                       arg(area_->user_id),    arg(own_id_),          arg(b_.result),
                       arg(area_->company),    arg(area_->unit),      arg(area_->database_type),
                       env_,                   conn_};
        Registry::instance().call(kSlsv0009Path, Args(a, std::size(a)));
    }

    // "NUMERO-NFF": the invoice's header, locked for this user and program,
    // and the texts of its print flag and NF-e status.
    void invoice() {
        if (!ok()) return;
        b_.mode.set("A");
        reader();
        held_ = Held{};
        if (!ok()) {
            held_.refusal = static_cast<int>(b_.result.value().to_int64());
            return;
        }
        held_.key = key_on_screen();
        lkp::decode(arg(b_.print_text), b_.print_flag.data()[0], lkp::kInvoiceFlag);
        lkp::decode(arg(b_.nfe_text), b_.nfe_status.data()[0], lkp::kNfeStatus, true);
    }

    // "OBSERVACAO-NFF": the invoice's "ZZ" lines, then the editor's first
    // page.
    void text() {
        if (!ok()) return;
        b_.lines.clear();
        reader();
        if (!ok()) return;
        if (!held_.key.empty() && held_.key == key_on_screen()) held_.text = true;
        b_.editor_counter1.set(Decimal(1));
        b_.screen_counter1.set(Decimal(1));
        event().set("INICIALIZA");
        editor();
        // The text as stored: leaving asks once a line typed differs.
        if (ok()) mark_unchanged();
    }

    // ---------------------------------------------------------------- editor
    // An editing key: the page typed goes into the whole text, which the
    // save writes; leaving asks while that text differs from the one read.
    void edit() {
        kept_for_save({}, b_.lines.bytes());
        editor();
    }

    // CHK00008 with the event name in the block.
    void editor() {
        call(kEditor, event(), b_.editor_mode, b_.editor_counter1, b_.editor_counter2, b_.editor_counter3, b_.page,
             b_.lines, standard_text_, b_.result, area_->company, area_->unit, area_->database_type, env_, conn_);
    }

    // "TOPICO": a standard text from GENP0014, taken only in editor mode
    // "L".
    void standard_text() {
        const auto started = launch(kStandardTexts);
        set_result(0);
        if (!started) return;
        const std::string path(started->path_text());
        Text<1> first_call("S");
        b_.option2.set("N");
        standard_text_.clear();
        call(path, own_id_, area_->user_id, first_call, b_.editor_mode, b_.option2, standard_text_, area_->company,
             area_->unit, area_->database_type, env_, conn_);
        cancel(path);
        continue_screen();
        if (b_.text_chosen() && b_.takes_standard_texts() && !standard_text_.trimmed().empty()) {
            event().set("TOPICO");
            edit();
        } else {
            standard_text_.clear();
        }
    }

    // "WIN-LKPW0100": the invoice lookup; the chosen invoice is read only
    // when the screen raises "NUMERO-NFF".
    void invoice_lookup() {
        open_lookup_window(kLookups[0], local_);
    }

    // ---------------------------------------------------------------- save
    // "WIN-SLSP0009": the invoice's "ZZ" lines replaced by the text as the
    // editor leaves it after "EFETIVA".
    void save() {
        if (held_.key.empty() || !held_.text || held_.key != key_on_screen()) {
            set_result(held_.refusal != 0 ? held_.refusal : messages::kInvoiceNotFound);
            return;
        }
        b_.flags.clear();
        b_.observation_line.set("ZZ");
        const bool stored = db::run_save(context(), [&] {
            const SessionView s = session();
            Text<1> three("3");
            int rc = call(kObservationDelete, three, b_.invoice_type, b_.invoice_number, b_.observation_line,
                          no_counter_, no_counter_, area_->company, area_->unit, s.database_type, s.env, s.conn);
            if (rc != 0) return rc;
            event().set("EFETIVA");
            editor();
            if (!ok()) return static_cast<int>(b_.result.value().to_int64());
            if (!b_.lines.trimmed().empty()) {
                rc = call(kObservationInsert, b_.invoice_type, b_.invoice_number, b_.observation_line, b_.lines,
                          no_counter_, no_counter_, area_->company, area_->unit, s.database_type, s.env, s.conn);
                if (rc != 0) return rc;
            }
            return release_invoice();
        });
        if (!stored) {
            if (ok()) set_result(messages::kRecordNotFound);
            return;
        }
        held_ = Held{};
    }

    // The invoice's lock: DA019R01 "2" for "VNDANFCD" with a blank key.
    int release_invoice() {
        const SessionView s = session();
        Text<1> op("2");
        Text<8> table("VNDANFCD");
        Text<80> key;
        return call(frame::kLockRelease, op, s.user, own_id_, table, key, s.database_type, s.env, s.conn);
    }

    // B "VNDANFCD": the invoice's lock released; nothing is held any more.
    void release() {
        release_invoice();
        held_ = Held{};
    }

public:
    static constexpr auto events = frame::events<SLSP0009>({
        {'C', "SOBRE", &SLSP0009::about},
        {'C', "WIN-LKPW0100", &SLSP0009::invoice_lookup},
        {'C', "NUMERO-NFF", &SLSP0009::invoice},
        {'C', "OBSERVACAO-NFF", &SLSP0009::text},
        {'C', "TOPICO", &SLSP0009::standard_text},
        {'C', "LINHA99", &SLSP0009::edit},
        {'C', "FORMATA", &SLSP0009::edit},
        {'C', "MOVE-TEXTO", &SLSP0009::edit},
        {'C', "PRO-INICIO", &SLSP0009::edit},
        {'C', "PRO-FINAL", &SLSP0009::edit},
        {'C', "ABRE-LINHA", &SLSP0009::edit},
        {'C', "EXCLUI-LINHA", &SLSP0009::edit},
        {'C', "DESEDITA", &SLSP0009::edit},
        {'P', "WIN-SLSP0009", &SLSP0009::save},
        {'B', "VNDANFCD", &SLSP0009::release},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(SLSP0009, kSlsp0009Spec, routines::SLSP0009);

}  // namespace slsp0009_local
}  // namespace erp::sls
