// TREL (also GENP0008) main program: the data block of its screen
// "PGMS\GEN\GENP0008" and the names it is called by.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/GEN/GENP0008.hpp"
#include "routines/GEN/GENV0008.hpp"
#include "routines/STDR/STDR0007.hpp"
#include "routines/STDR/STDR0044.hpp"

namespace erp::gen {

// The properties of the chosen menu option, 93 bytes.
struct OptionProperties {
    Text<40> text;
    Num<1> priority;
    Text<1> availability;
    Text<3> availability_word;  // "SIM" when available ("S"), else "NAO"
    Text<1> kind;
    Text<7> kind_word;          // "TELA", "BATCH" or "EXTERNO"
    Text<40> target;
};
static_assert(sizeof(OptionProperties) == 93);

// The start parameters of the selector's help program (GENP0016): the
// chosen option and where the menu stands (offsets in the SessionRecord).
struct SelectorHelpStart {
    Text<8> option_program;  // 187 the chosen option's program id
    Text<40> option_text;    // 195
    Num<10> menu_field;      // 235
    Num<2> chosen_row;       // 245
    Text<4> user_selector;   // 247
    Text<135> kept_251;
};
static_assert(sizeof(SelectorHelpStart) == sizeof(SessionRecord::parameters) &&
              offsetof(SelectorHelpStart, option_text) == 195 - 187 &&
              offsetof(SelectorHelpStart, menu_field) == 235 - 187 &&
              offsetof(SelectorHelpStart, chosen_row) == 245 - 187 &&
              offsetof(SelectorHelpStart, user_selector) == 247 - 187);

// The start parameters of the lookup window of the selector's programs
// (LKPW0151): the user's selector.
struct SelectorLookupStart {
    Text<4> user_selector;  // 187
    Text<195> kept_191;
};
static_assert(sizeof(SelectorLookupStart) == sizeof(SessionRecord::parameters));

// SCREEN-DATA-BLOCK of the main program, 3691 bytes. The screen-only bytes
// belong to the screenset alone.
struct MainScreen : RecordBytes<MainScreen> {
    frame::ScreenHead head;              //    0
    Text<10> screen_only1;               //  130
    frame::ScreenAction action;          //  140 mode, letter, event
    Num<5> zeros;                        //  160
    Text<15> user_id;                    //  165 USER-ID shown
    Num<5> result;                       //  180 RESULT-CODE
    Text<2> screen_only2;                //  185
    Text<1> options_answer;              //  187 "S" when the user confirms
    Text<1> options_request;             //  188
    Text<111> title;                     //  189 window title
    Text<5> version_text;                //  300 VERSION-TEXT
    Text<2> version_suffix;              //  305
    Text<8> level_text;                  //  307 "Nivel", a blank and the level
    Text<8> help_program;                //  315 program id for the program help
    Text<15> connection_code;            //  323
    Text<15> second_connection;          //  338
    Num<8> date;                         //  353 day, month, year
    Num<6> time;                         //  361 hours, minutes, seconds
    Text<1> option_is_program;           //  367 "S" program or command, "N" submenu
    Num<10> menu_field;                  //  368 kept by the menu reader
    Text<8> option_password;             //  378 typed by the user
    Text<40> screen_only3;               //  386
    Text<80> user_name;                  //  426
    Text<4> user_selector;               //  506 USER-SELECTOR
    Text<40> option_target;              //  510 target of the chosen option
    Text<8> option_program;              //  550 program id of the chosen option
    Num<1> user_priority;                //  558 USER-PRIORITY
    Text<1> screen_only4;                //  559
    Num<2> menu_level;                   //  560
    OptionProperties properties;         //  562
    Text<8> start_program;               //  655 chosen in the start-program window
    Text<8> start_programs[5];           //  663 the user's five start programs
    Num<2> chosen_row;                   //  703 1 to 32
    Num<2> level_rows[5];                //  705 rows chosen on levels 1 to 5
    MenuTable menu;                      //  715 MENU-TABLE

    bool options_confirmed() const { return options_answer == "S"; }
};
static_assert(sizeof(MainScreen) == 3691);
static_assert(offsetof(MainScreen, action) == 140);
static_assert(offsetof(MainScreen, zeros) == 160);
static_assert(offsetof(MainScreen, user_id) == 165);
static_assert(offsetof(MainScreen, result) == 180);
static_assert(offsetof(MainScreen, options_answer) == 187);
static_assert(offsetof(MainScreen, options_request) == 188);
static_assert(offsetof(MainScreen, title) == 189);
static_assert(offsetof(MainScreen, version_text) == 300);
static_assert(offsetof(MainScreen, level_text) == 307);
static_assert(offsetof(MainScreen, help_program) == 315);
static_assert(offsetof(MainScreen, connection_code) == 323);
static_assert(offsetof(MainScreen, second_connection) == 338);
static_assert(offsetof(MainScreen, date) == 353);
static_assert(offsetof(MainScreen, time) == 361);
static_assert(offsetof(MainScreen, option_is_program) == 367);
static_assert(offsetof(MainScreen, menu_field) == 368);
static_assert(offsetof(MainScreen, option_password) == 378);
static_assert(offsetof(MainScreen, user_name) == 426);
static_assert(offsetof(MainScreen, user_selector) == 506);
static_assert(offsetof(MainScreen, option_target) == 510);
static_assert(offsetof(MainScreen, option_program) == 550);
static_assert(offsetof(MainScreen, user_priority) == 558);
static_assert(offsetof(MainScreen, menu_level) == 560);
static_assert(offsetof(MainScreen, properties) == 562);
static_assert(offsetof(MainScreen, start_program) == 655);
static_assert(offsetof(MainScreen, start_programs) == 663);
static_assert(offsetof(MainScreen, chosen_row) == 703);
static_assert(offsetof(MainScreen, level_rows) == 705);
static_assert(offsetof(MainScreen, menu) == 715);

inline constexpr std::string_view kMainScreenset = "PGMS\\GEN\\GENP0008";
// The main program is delivered twice, under both names; both behave alike.
inline constexpr std::string_view kMainPath = routines::GENP0008;
inline constexpr std::string_view kTrelPath = "TREL";
inline constexpr std::string_view kMenuReader = routines::GENV0008;
inline constexpr std::string_view kCommandRunner = routines::STDR0044;
inline constexpr std::string_view kImmediateRun = routines::STDR0007;

}  // namespace erp::gen
