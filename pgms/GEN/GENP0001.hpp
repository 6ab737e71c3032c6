// GENP0001 password change: the data block of its screen "PGMS\GEN\GENP0001".
#pragma once

#include <cstddef>

#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/GEN/GENP0001.hpp"

namespace erp::gen {

// SCREEN-DATA-BLOCK of the password change, 308 bytes.
struct PasswordScreen : RecordBytes<PasswordScreen> {
    frame::ScreenHead head;       //   0
    frame::ScreenAction action;   // 130 mode, letter, event
    Text<5> screen_only1;         // 150
    Num<5> result;                // 155 RESULT-CODE
    Text<1> start_mode;           // 160 "1", "2" or "3"
    Text<15> user_id;             // 161 USER-ID whose password changes
    Text<80> user_name;           // 176
    Text<4> user_selector;        // 256 USER-SELECTOR
    Text<8> compare;              // 260 kept blank: passwords are checked against the register's hash
    Text<8> current;              // 268 current password typed
    Text<8> new_password;         // 276 new password typed
    Text<8> confirmation;         // 284 confirmation typed
    Text<16> screen_only2;        // 292

    // Started by the connection administrator for a user typed.
    bool by_administrator() const { return start_mode == "1"; }
    // Started from the menu: the current password is asked.
    bool from_menu() const { return start_mode == "2"; }
    // Started by the login after an expired password.
    bool after_expiry() const { return start_mode == "3"; }
};
static_assert(sizeof(PasswordScreen) == 308);
static_assert(offsetof(PasswordScreen, action) == 130);
static_assert(offsetof(PasswordScreen, result) == 155);
static_assert(offsetof(PasswordScreen, start_mode) == 160);
static_assert(offsetof(PasswordScreen, user_id) == 161);
static_assert(offsetof(PasswordScreen, user_name) == 176);
static_assert(offsetof(PasswordScreen, user_selector) == 256);
static_assert(offsetof(PasswordScreen, compare) == 260);
static_assert(offsetof(PasswordScreen, current) == 268);
static_assert(offsetof(PasswordScreen, new_password) == 276);
static_assert(offsetof(PasswordScreen, confirmation) == 284);

// The start parameters of the password change (the session record's
// parameters, from byte 187), as the menu hands them and the screen hands
// them back.
struct PasswordChangeStart {
    Text<15> user_id;          // 187 whose password changes
    Text<80> user_name;        // 202
    Text<4> user_selector;     // 282
    Text<1> password_changed;  // 286 "N" handed in, "S" back when it changed
    Text<99> kept_287;
};
static_assert(sizeof(PasswordChangeStart) == sizeof(SessionRecord::parameters) &&
              offsetof(PasswordChangeStart, user_name) == 202 - 187 &&
              offsetof(PasswordChangeStart, password_changed) == 286 - 187);

inline constexpr std::string_view kPasswordScreenset = "PGMS\\GEN\\GENP0001";
inline constexpr std::string_view kPasswordPath = routines::GENP0001;

}  // namespace erp::gen
