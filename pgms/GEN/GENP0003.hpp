// GENP0003 connection administrator: the data block of its screen
// "PGMS\GEN\GENP0003".
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/GEN/GENP0003.hpp"

namespace erp::gen {

// SCREEN-DATA-BLOCK of the connection administrator, 38385 bytes. The lists'
// row layouts are the session reader's (GENV0003) and the screen's.
struct AdminScreen : RecordBytes<AdminScreen> {
    frame::ScreenHead head;          //     0
    frame::ScreenAction action;      //   130 mode, letter, event
    Text<5> screen_only;             //   150
    Num<5> result;                   //   155 RESULT-CODE
    Text<67> title;                  //   160 window title
    Num<4> session_count;            //   227
    Text<33000> session_list;        //   231
    Num<2> second_count;             // 33231
    Text<4800> second_list;          // 33233
    Text<15> connection_code;        // 38033 from the login reply
    Text<15> second_connection;      // 38048 from the login reply
    Text<15> chosen_connection_user; // 38063 user of the chosen connection
    Text<15> session_second;         // 38078 this session's second field (CHK00227)
    Text<15> database_type;          // 38093 from the login
    Text<15> admin_user;             // 38108 the administrator's USER-ID
    Text<15> chosen_user;            // 38123 chosen user: USER-ID
    Text<80> chosen_name;            // 38138 its name
    Text<148> chosen_data;           // 38218 further user data, the screen's
    Text<4> chosen_selector;         // 38366 its USER-SELECTOR
    Num<8> date;                     // 38370 day, month, year
    Num<6> time;                     // 38378 hours, minutes, seconds
    Text<1> chosen_flag;             // 38384 the chosen user's flag
};
static_assert(sizeof(AdminScreen) == 38385);
static_assert(offsetof(AdminScreen, action) == 130);
static_assert(offsetof(AdminScreen, result) == 155);
static_assert(offsetof(AdminScreen, title) == 160);
static_assert(offsetof(AdminScreen, session_count) == 227);
static_assert(offsetof(AdminScreen, session_list) == 231);
static_assert(offsetof(AdminScreen, second_count) == 33231);
static_assert(offsetof(AdminScreen, second_list) == 33233);
static_assert(offsetof(AdminScreen, connection_code) == 38033);
static_assert(offsetof(AdminScreen, chosen_connection_user) == 38063);
static_assert(offsetof(AdminScreen, session_second) == 38078);
static_assert(offsetof(AdminScreen, database_type) == 38093);
static_assert(offsetof(AdminScreen, admin_user) == 38108);
static_assert(offsetof(AdminScreen, chosen_user) == 38123);
static_assert(offsetof(AdminScreen, chosen_name) == 38138);
static_assert(offsetof(AdminScreen, chosen_selector) == 38366);
static_assert(offsetof(AdminScreen, date) == 38370);
static_assert(offsetof(AdminScreen, chosen_flag) == 38384);

inline constexpr std::string_view kAdminScreenset = "PGMS\\GEN\\GENP0003";
inline constexpr std::string_view kAdminPath = routines::GENP0003;

}  // namespace erp::gen
