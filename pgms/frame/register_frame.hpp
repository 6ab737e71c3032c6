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
// nothing while a field check of the screen still holds a message. A
// refused save writes nothing and shows the refusal (3 "Registro não
// cadastrado" when nothing was read). Every save releases the screen's
// locks and forgets the load, so a further save needs the read again. A
// writer or statement that fails rolls the whole save back (3 unless the
// writers left a message).
//
// The screen program derives from RegisterScreen<Self> and gives:
//   take_settings(found)   the settings record into its fields, or defaults
//   pack_settings()        its remembered fields back into settings_
//   start_reads()          its own start reads (optional)
//   record_key()           the key of the record on screen
//   write(mode)            the writers of a save in that mode
//   write_refusal(mode)    a refusal of its own (optional; 0: none)
//   release_screen_locks() the locks B and every save release
// and calls loaded(mode) when its reader answered "00000" for the key.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "pgms/frame/lookups.hpp"
#include "pgms/frame/screen_frame.hpp"

namespace erp::frame {

inline constexpr int kMsgNothingRead = 3;  // "Registro não cadastrado"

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
        if (this->ok())
            refusals_.erase(name);
        else
            refusals_[name] = std::atoi(std::string(this->result().view()).c_str());
    }
    void forget_refusals() { refusals_.clear(); }

    // The refusal of a save in this mode, 0 when it may write.
    int save_refusal(char mode) {
        const bool read_for_key = read_mode_ != ' ' && read_key_ == record_key();
        if (!read_for_key) return kMsgNothingRead;
        if (mode == 'I' ? read_mode_ != 'I' : read_mode_ != 'A') return kMsgNothingRead;
        if (!refusals_.empty()) return refusals_.begin()->second;
        return write_refusal(mode);
    }

    // P on the main window: the field flags blanked; by screen mode "I",
    // "A" or "E" the screen's writers in one transaction, when the screen
    // may write; then the screen's locks released and the load forgotten.
    // Any other mode writes nothing.
    void save() {
        this->blank_field_flags();
        const char mode = this->mode().view()[0];
        if (mode == 'I' || mode == 'A' || mode == 'E') {
            if (const int refusal = save_refusal(mode)) {
                this->set_result(refusal);
            } else {
                this->set_result(0);
                const bool committed = this->post([&] {
                    write(mode);
                    return this->ok() ? 0 : 1;
                });
                if (!committed && this->ok()) this->set_result(kMsgNothingRead);
            }
        }
        release_screen_locks();
        forget_load();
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
    char read_mode_ = ' ';
    std::string read_key_;
    std::map<std::string, int> refusals_;  // event name -> message its check left
};

}  // namespace erp::frame
