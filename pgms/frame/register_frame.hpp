// The frame of the register screens (machines, time bookings, work centres,
// qualifications, operation sheets ...), a layer on frame::AreaScreen.
//
// What the registers share: the settings record read at every start step
// (or none, SettingsStore::none), the screen's own start reads after it, the
// record the reader loaded and for which key, what the field checks
// refused, the save in one transaction (db::run_save) by screen mode with
// the screen's record locks released after it, the lookup windows and
// sub-screens of a table of frame::Lookup, and the settings written back at
// the end.
//
// A save writes only what the screen read for the key on screen: "I" after
// a load that answered "I", "A" and "E" after one that answered "A", and
// nothing while a field check of the screen still holds a message. Before
// an "I" or "A" the save runs again the checks of the fields the record
// needs (required_fields), whatever path changed them since (typing, a
// lookup, a load), so it never writes a value no check has seen. A refused
// save writes nothing and shows the refusal, named: the field whose check
// refused, with its value, or, when nothing was read for the key on screen,
// the register and the key ("REGISTRO M00012 NÃO LIDO ..."). A refused save
// keeps the load and the screen's locks, so the record corrected on screen
// saves with the next F5. A save that committed releases the locks and
// forgets the load, so a further save needs the read again; so does a save
// refused because nothing was read for the key. A writer or statement that
// fails rolls the whole save back (3 unless the writers left a message) and
// keeps the load. A delete asks once ("Confirma a Exclusão ?"); declined,
// nothing changes; committed, the screen goes back to what its start step
// showed and the message line names what was deleted. A save routine of a
// screen's own uses the same pieces: save_refusal(mode, read_as),
// delete_confirmed() and end_save(committed, read_as).
//
// The screen program derives from RegisterScreen<Self> and gives:
//   take_settings(found)   the settings record into its fields, or defaults
//   pack_settings()        its remembered fields back into settings_
//   start_reads()          its own start reads (optional)
//   record_key()           the key of the record on screen
//   write(mode)            the writers of a save in that mode
//   write_refusal(mode)    a refusal of its own (optional; 0: none)
//   release_screen_locks() the locks B and every committed save release
//   required_fields()      the checks a save runs again (optional)
//   register_name()        the register's name in refusals (optional)
// and calls loaded(mode) when its reader answered "00000" for the key.
#pragma once

#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "messages/record_not_found.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::frame {


template <class Self>
class RegisterScreen : public AreaScreen<Self> {
protected:
    using Base = AreaScreen<Self>;
    using Base::Base;

    // ---- the screen's part
    virtual void take_settings(bool found) = 0;
    virtual void pack_settings() {}
    virtual void start_reads() {}
    virtual std::string record_key() = 0;
    virtual void write(char mode) = 0;
    virtual int write_refusal(char /*mode*/) { return 0; }
    virtual void release_screen_locks() = 0;
    // Whether a C event is a check whose message stops a save (lookup
    // windows and sub-screens never leave one).
    virtual bool field_check(std::string_view /*event*/) const { return true; }
    // Whether what a check of this event refused still stands after a load:
    // the checks of the key fields typed before the reader ran.
    virtual bool kept_on_load(std::string_view /*event*/) const { return false; }
    // The checks a save runs again before it writes an "I" or "A", in this
    // order (a check that reads what an earlier one filled comes after it).
    virtual std::span<const RequiredField> required_fields() const { return {}; }
    // The register's name in the refusal of a save with nothing read and in
    // what a save says it wrote (UTF-8, capitals: "APONTAMENTO").
    virtual std::string_view register_name() const { return "REGISTRO"; }
    // Whether that name is feminine ("OPERAÇÃO ... INCLUÍDA").
    virtual bool feminine_register() const { return false; }
    // The record on screen in those messages (UTF-8): by default its key,
    // each run of blanks as one.
    virtual std::string record_words() {
        std::string out;
        for (const char c : latin1_to_utf8(record_key()))
            if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
        if (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }
    // The two option flags of the options dialog, in the order handed over.
    virtual Text<1>& option_flag_1() { return this->options_request_; }
    virtual Text<1>& option_flag_2() { return this->options_answer_; }

    // O: the options dialog with the screen's two option flags.
    void on_options() override {
        const SessionView s = this->session();
        erp::call(kOptions, option_flag_1(), option_flag_2(), this->head().help_number, s.user, s.database_type);
        this->continue_screen();
    }

    // ---- start (every R or R "PRINCIPAL", as the FrameSpec says)
    void start() override {
        publish_required_fields(this->spec().screenset, required_fields());
        const bool found = this->read_settings();
        take_settings(found);
        if (this->ok()) start_reads();
    }

    // ---- end: the remembered fields, then the frame's settings write
    void save_settings() override {
        pack_settings();
        this->write_settings();
    }

    // The reader answered "00000" for the key on screen: "A" found, "I" new.
    // What the checks refused before is of the record shown before, but for
    // the key's own checks.
    void loaded(char mode) {
        this->mark_unchanged();
        read_mode_ = mode;
        read_key_ = record_key();
        std::erase_if(refusals_, [this](const auto& r) { return !kept_on_load(r.first); });
    }
    // Nothing read any more: the next save needs the read again.
    void forget_load() {
        read_mode_ = ' ';
        read_key_.clear();
    }

    // What every field check left: a message stands until the same event
    // passes. Lookup windows and sub-screens leave none.
    void after_action(char letter) override {
        if (letter != 'C') return;
        const std::string name(this->event().trimmed());
        if (!field_check(name)) return;
        if (this->ok()) {
            refusals_.erase(name);
            return;
        }
        const screen::EventField from = screen::event_field();
        refusals_[name] = {std::atoi(std::string(this->result().view()).c_str()), from.offset, from.width};
        if (const RequiredField* f = required_field(name)) this->refused_check(*f);
    }
    void forget_refusals() { refusals_.clear(); }

    // Whether the load on screen is of the key on screen, for a save in
    // this mode.
    bool read_for(char mode) {
        if (read_mode_ == ' ' || read_key_ != record_key()) return false;
        return mode == 'I' ? read_mode_ == 'I' : read_mode_ == 'A';
    }

    // The refusal of a save in this mode, 0 when it may write. For "I" and
    // "A" the required fields' checks run again first; a refusal is named
    // in the message line (the field, or the register and key).
    int save_refusal(char mode) { return save_refusal(mode, mode); }
    // The same for a save routine of the screen's own: `mode` says what it
    // writes ("I" and "A" run the required fields' checks again, any other
    // letter none), `read_as` the load it needs ("I" or "A").
    int save_refusal(char mode, char read_as) {
        if (!read_for(read_as)) {
            refuse_unread(read_as);
            return messages::kRecordNotFound;
        }
        // What a check that a save does not run again refused still stands;
        // the required fields' checks answer again for their fields.
        const bool rechecks = mode == 'I' || mode == 'A';
        for (const auto& [event, refused] : refusals_) {
            if (rechecks && required_field(event)) continue;
            const int message = refused.message;
            this->set_result(message);
            const RequiredField* f = required_field(event);
            // The field the check was left from, where the screen said it.
            if (!f && refused.width && refused.offset + refused.width <= this->data().size())
                this->refusal_about(std::string_view(this->data().data() + refused.offset, refused.width));
            this->name_in_message(f ? f->label : std::string_view(event),
                                  f ? this->required_value(*f) : std::string_view{});
            return message;
        }
        if (rechecks) {
            if (const int refusal = recheck_required()) return refusal;
        }
        return write_refusal(mode);
    }

    // A participle that ends in "O" agreed with the register's name.
    std::string agreed(std::string_view masculine) const {
        std::string out(masculine);
        if (feminine_register() && !out.empty() && out.back() == 'O') out.back() = 'A';
        return out;
    }
    std::string_view ending() const { return feminine_register() ? "A" : "O"; }
    // The register and the record on screen (UTF-8).
    std::string named_record() {
        std::string words(register_name());
        if (const std::string key = record_words(); !key.empty()) words += " " + key;
        return words;
    }
    // The same, then what is said of them.
    std::string named(std::string_view what) { return named_record() + " " + std::string(what); }
    // The record on screen not written by a save in `mode` ("… NÃO GRAVADO").
    std::string not_written(char mode) { return named(agreed(mode == 'E' ? "NÃO EXCLUÍDO" : "NÃO GRAVADO")); }

    // A delete asks once, "Confirma a Exclusão ?": true when answered yes.
    // Any other answer leaves the record, its load and its locks as they
    // were, and the message line says it was not deleted.
    bool delete_confirmed() {
        return this->confirm_delete(unconfirmed_words(named_record(), ending()));
    }

    // After a save routine of the screen's own: one that committed, or one
    // refused because nothing was read for the key (read as `read_as`),
    // releases the screen's locks and forgets the load; any other refusal
    // keeps both, so the corrected record saves with the next F5.
    void end_save(bool committed, char read_as) {
        if (!committed && read_for(read_as)) return;
        release_screen_locks();
        forget_load();
    }

    // After a committed delete: the screen as its start left it, and no
    // refusal of the record deleted.
    void clear_record() {
        this->clear_to_start();
        forget_refusals();
    }

    // P on the main window: the field flags blanked; by screen mode "I",
    // "A" or "E" the screen's writers in one transaction, when the screen
    // may write. A save that committed, or one refused because nothing was
    // read for the key on screen, releases the screen's locks and forgets
    // the load; any other refusal keeps both, so the corrected record
    // saves. Any other mode writes nothing and releases the locks.
    void save() {
        this->blank_field_flags();
        const char mode = this->mode().view()[0];
        bool done = true;
        if (mode == 'I' || mode == 'A' || mode == 'E') {
            int refusal = save_refusal(mode);
            if (!refusal && mode == 'E' && !delete_confirmed()) refusal = messages::kRecordNotFound;
            if (refusal) {
                if (this->ok()) this->set_result(refusal);
                done = !read_for(mode);
            } else {
                this->set_result(0);
                const bool committed = this->post([&] {
                    write(mode);
                    return this->ok() ? 0 : 1;
                });
                // Every statement ran, yet one failed (reported already):
                // nothing stays, and the message says so.
                if (!committed && this->ok())
                    this->set_result(messages::kRecordNotFound,
                                     not_written(mode) + ": O BANCO DE DADOS RECUSOU A GRAVAÇÃO");
                if (committed) say_saved(mode);
                done = committed;
            }
        }
        if (!done) return;
        release_screen_locks();
        forget_load();
    }

    // A save refused without words (a writer's or the screen's own
    // refusal) names the record it did not write.
    std::string refusal_subject(char letter) override {
        if (letter != 'P') return {};
        return not_written(this->mode().view()[0]);
    }

    // B: the screen's locks.
    void release_step() { release_screen_locks(); }

    // A lookup window or sub-screen of the screen's table.
    void open(const Lookup& l) { this->open_lookup_window(l, window_area_); }
    template <std::size_t N>
    void open_for_event(const Lookup (&table)[N]) {
        if (const Lookup* l = lookup_for(table, this->event().view())) open(*l);
    }

    CommonArea window_area_;  // the area handed to the programs opened

private:
    const RequiredField* required_field(std::string_view event) const {
        for (const RequiredField& f : required_fields())
            if (f.event == event) return &f;
        return nullptr;
    }

    // The required fields' checks, each with RESULT-CODE cleared, as the
    // screen runs them when the field is left: the first refusal stops the
    // save, named after its field. The event name on screen stays the save's.
    int recheck_required() {
        const RequiredField* refused = this->recheck(required_fields());
        for (const RequiredField& f : required_fields()) {
            if (&f == refused) break;
            refusals_.erase(std::string(f.event));
        }
        if (!refused) return 0;
        const int refusal = std::atoi(std::string(this->result().view()).c_str());
        refusals_[std::string(refused->event)] = {refusal, refused->offset, refused->width};
        return refusal;
    }

    // A committed save says what it wrote: the register, the key on screen
    // after the writers (with any number they drew) and what was done. A
    // delete then clears the screen; the message names what it deleted.
    void say_saved(char mode) {
        const std::string words = saved_words(named_record(), mode, ending());
        if (mode == 'E') clear_record();
        this->say(words);
    }

    // Nothing read for the key on screen: the message says so, with the
    // register and the key, and what the user is to do.
    void refuse_unread(char mode) {
        this->set_result(messages::kRecordNotFound);
        std::string words(register_name());
        if (const std::string key = record_words(); !key.empty()) words += " " + key;
        if (read_mode_ != ' ' && read_key_ == record_key())
            words += " " + agreed(mode == 'I' ? "JÁ CADASTRADO" : "NÃO CADASTRADO");
        else
            words += " " + agreed("NÃO LIDO") + ": INFORME A CHAVE";
        this->set_result(messages::kRecordNotFound, words);
    }

    char read_mode_ = ' ';
    std::string read_key_;
    // What a check left: its message, and the field it was left from
    // (width 0: not known).
    struct Refused {
        int message = 0;
        std::size_t offset = 0, width = 0;
    };
    std::map<std::string, Refused> refusals_;  // by the check's event name
};

}  // namespace erp::frame
