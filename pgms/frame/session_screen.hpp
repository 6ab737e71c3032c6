// The entry form of the screen programs that their caller starts with the
// 386-byte SESSION-RECORD and the two handles (the modules of the older
// form, area_form in pgms/shared/session_areas.hpp: PUR, TEC ...), beside
// AreaScreen for those started with the COMMON-AREA.
//
// Such a screen hands its lookup windows a COMMON-AREA built from the
// session (window_area: the starter id and blanks, company, unit, database
// type, user, priority, "N" and first-call "S", the heading; the rest
// blank) and its sub-screens of the same form a copy of the session record
// (sub_screen_copy: "NS" at 49-50, 131-385 blank, START-MODE at 186 and the
// key from 188). Both are unloaded after the call; a window the launcher
// refuses has shown why and leaves RESULT-CODE "00000"; one this
// installation cannot load is skipped as if it had returned the area
// unchanged.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "pgms/frame/lookups.hpp"
#include "pgms/frame/screen_frame.hpp"

namespace erp::frame {

// The COMMON-AREA of a lookup window opened from a screen of the session
// form: bytes 0-39 the starter id and blanks, 40-80 the session's company,
// unit, database type, user and priority, 81-92 blank, 93-94 "NS", 95-174
// the heading, the rest blank.
inline void window_area(const SessionRecord& session, CommonArea& w) {
    std::memset(w.data(), ' ', sizeof(CommonArea));
    common_from_session(session, w);
    w.user_selector.clear();
    w.flag.set("N");
    w.first_call.set("S");
}

// The session record as a sub-screen of the session form gets it.
inline void sub_screen_copy(const SessionRecord& session, SessionRecord& copy, char start_mode) {
    copy = session;
    copy.flag.set("N");
    copy.first_call.set("S");
    // The caption and the start area: blank.
    std::memset(copy.caller_caption.data(), ' ', sizeof(SessionRecord) - offsetof(SessionRecord, caller_caption));
    copy.start_mode.data()[0] = start_mode;
}

template <class Self>
class SessionScreen : public Screen<Self> {
public:
    std::span<const std::size_t> parameters() const override { return Params<386, 4, 4>::list(); }

    int run(Args args) override {
        session_ = &field_at<SessionRecord>(args[0].bytes());
        env_ = args[1];
        conn_ = args[2];
        return this->run_frame(session_->first_call.data()[0]);
    }

protected:
    using Screen<Self>::Screen;

    SessionView session() override {
        return {arg(session_->user_id), arg(session_->database_type), env_, conn_, arg(session_->company),
                arg(session_->unit)};
    }
    db::DbContext context() const {
        return db::DbContext::from_fields(session_->database_type.view(), env_, conn_);
    }

    // An outside routine with the fields given and the routine tail.
    template <class... F>
    void routine(std::string_view path, F&... fields) {
        call(path, fields..., session_->company, session_->unit, session_->database_type, env_, conn_);
    }
    // The same tail for a routine called through its record of named
    // arguments (pgms/common/*_call.hpp).
    pgms::SessionTail routine_tail() {
        return {arg(session_->company), arg(session_->unit), arg(session_->database_type), env_, conn_};
    }

    // O: the options dialog STDR0034 with the screen's two option codes.
    void options_dialog(Text<1>& code_1, Text<1>& code_2, Num<4>& help) {
        call(kOptions, code_1, code_2, help, session_->user_id, session_->database_type);
        this->continue_screen();
    }

    // A lookup window of the screen's table: its key pieces from the data
    // block into the window's area (and what `also` adds to it, a constant
    // of the key), the piece it answers back.
    void open_lookup_window(const Lookup& l, const std::function<void(CommonArea&)>& also = {}) {
        open_called(l.window, [&](const std::string& path) {
            window_area(*session_, window_area_);
            give_key(l, this->data(), window_area_);
            if (also) also(window_area_);
            call_loaded(path, window_area_);
            take_key(l, window_area_, this->data());
        });
    }

    // A sub-screen of the session form: START-MODE and the key (from byte
    // 188, or from `key_at`) in the copy; `taken` takes back what the
    // sub-screen answers.
    void open_sub_screen(std::string_view target, char start_mode, std::string_view key,
                         const std::function<void(const SessionRecord&)>& taken, std::size_t key_at = 188) {
        open_called(target, [&](const std::string& path) {
            sub_screen_copy(*session_, session_copy_, start_mode);
            std::memcpy(session_copy_.data() + key_at, key.data(), std::min<std::size_t>(key.size(), 386 - key_at));
            call_loaded(path, session_copy_);
            taken(session_copy_);
        });
    }

    // The launcher's "I" for target, then body with the path, the program
    // unloaded afterwards. Refused: RESULT-CODE "00000", nothing called.
    void open_called(std::string_view target, const std::function<void(const std::string&)>& body) {
        auto started = this->launch(target);
        this->set_result(0);
        if (!started) return;
        const std::string path(started->path_text());
        body(path);
        cancel(path);
        this->continue_screen();
    }

    SessionRecord* session_ = nullptr;  // the caller's SESSION-RECORD
    ArgView env_, conn_;
    CommonArea window_area_;         // WINDOW-AREA
    SessionRecord session_copy_;     // SESSION-COPY

private:
    // A program this installation cannot load is skipped.
    template <class Area>
    void call_loaded(const std::string& path, Area& area) {
        try {
            call(path, area, env_, conn_);
        } catch (const CallError&) {
        }
    }
};

}  // namespace erp::frame
