// GENP0004 login: the data block of its screen "PGMS\GEN\GENP0004".
#pragma once

#include <cstddef>

#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/GEN/GENP0004.hpp"

namespace erp::gen {

// SCREEN-DATA-BLOCK of the login, 1368 bytes. The screen-only bytes belong
// to the screenset alone.
struct LoginScreen : RecordBytes<LoginScreen> {
    Bin4 conn_handle;                 //    0 zero while no connection is open
    Bin4 env_handle;                  //    4
    frame::ScreenHead head;           //    8
    frame::ScreenAction action;       //  138 mode, letter, event
    Text<2> company;                  //  158
    Text<8> unit;                     //  160
    Text<15> database_type;           //  168
    Text<15> user_id;                 //  183 USER-ID
    Text<5> screen_only1;             //  198
    Num<5> result;                    //  203 RESULT-CODE of the step
    Text<1> list_operation;           //  208 for the connection list filler
    Text<80> title;                   //  209 window title
    Text<1> login_mode;               //  289
    Text<8> password;                 //  290 typed password
    Text<4> user_selector;            //  298 USER-SELECTOR
    Num<1> user_priority;             //  302 USER-PRIORITY
    Num<1> attempts;                  //  303 failed-attempt counter
    Text<1> password_changed;         //  304 "S" once the password change stored one
    Text<100> connection_details;     //  305
    Text<15> second_connection;       //  405
    Text<15> connection_code;         //  420
    Text<5> version_text;             //  435 VERSION-TEXT
    Text<2> version_suffix;           //  440
    Text<100> picture;                //  442
    Num<2> list_count;                //  542
    Text<800> list;                   //  544 50 entries of 16
    Text<24> screen_only2;            // 1344

    // The login of the connection administrator.
    bool administrator_login() const { return login_mode.view() == "1"; }
    // The login from the main program.
    bool main_program_login() const { return login_mode.view() == " "; }
    // Priority "0": the most privileged user.
    bool most_privileged() const { return user_priority.view() == "0"; }
    // The password change stored a new password.
    bool password_was_changed() const { return password_changed.view() == "S"; }
};
static_assert(sizeof(LoginScreen) == 1368);
static_assert(offsetof(LoginScreen, head) == 8);
static_assert(offsetof(LoginScreen, action) == 138);
static_assert(offsetof(LoginScreen, company) == 158);
static_assert(offsetof(LoginScreen, user_id) == 183);
static_assert(offsetof(LoginScreen, result) == 203);
static_assert(offsetof(LoginScreen, login_mode) == 289);
static_assert(offsetof(LoginScreen, password) == 290);
static_assert(offsetof(LoginScreen, user_selector) == 298);
static_assert(offsetof(LoginScreen, attempts) == 303);
static_assert(offsetof(LoginScreen, password_changed) == 304);
static_assert(offsetof(LoginScreen, connection_code) == 420);
static_assert(offsetof(LoginScreen, list_count) == 542);
static_assert(offsetof(LoginScreen, list) == 544);

inline constexpr std::string_view kLoginScreenset = "PGMS\\GEN\\GENP0004";
inline constexpr std::string_view kLoginPath = routines::GENP0004;

}  // namespace erp::gen
