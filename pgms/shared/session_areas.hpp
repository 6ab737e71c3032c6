// The session areas every screen program and window receives as its first
// parameter, and the menu rows of the main program.
//
// A session travels in one of two fixed-width forms: the older 386-byte
// SessionRecord (the login, the password change and the screens of a few
// module codes) and the 415-byte CommonArea (lookup windows and most
// screens). Towards the login program bytes 186-385 of the SessionRecord are
// the LoginReplyArea. The two environment and connection handles always
// follow the area as parameters 2 and 3.
//
// Every field is a char array, so these structs have alignment 1 and their
// layout is checked below: a change that moves a field fails to compile.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "runtime/fields/field.hpp"
#include "runtime/fields/record_bytes.hpp"

namespace erp {

// Bytes 186-385 of the SessionRecord handed to the login program.
struct LoginReplyArea : RecordBytes<LoginReplyArea> {
    Text<1> login_mode;          // in: blank from the main program, "1" connection administrator, "2" interface manager
    Text<8> asking_program;      // in: program id of the asking executable ("GENP0008")
    Text<15> connection_code;    // out: connection chosen at login
    Text<15> second_connection;  // out
    Text<4> user_selector;       // out: USER-SELECTOR, the user's menu selector code
    Text<5> version_text;        // out: VERSION-TEXT
    Text<2> version_suffix;      // out: the two characters after the version text
    Text<150> filler;            // blank
};

// SESSION-RECORD, 386 bytes.
struct SessionRecord : RecordBytes<SessionRecord> {
    Text<8> starter_id;       //   0 program id of the executable that built it
    Text<2> company;          //   8
    Text<8> unit;             //  10
    Text<15> database_type;   //  18
    Text<15> user_id;         //  33 blank after a login means the user gave up
    Num<1> user_priority;     //  48 "0" is the most privileged
    Text<1> flag;             //  49 "N" with the first-call flag
    Text<1> first_call;       //  50 FIRST-CALL-FLAG: "S" from the builder, "N" after the first call
    Text<80> heading;         //  51 HEADING-TEXT
    Text<55> caller_caption;  // 131 CALLER-CAPTION
    Text<1> start_mode;       // 186 START-MODE; the login mode towards the login program
    Text<199> parameters;     // 187 start parameters per receiver

    bool most_privileged() const { return user_priority.view() == "0"; }
    // The flag "N" that whoever builds the record for a call sets with the
    // first-call flag.
    bool set_for_a_call() const { return flag == "N"; }

    // Bytes 186-385 seen as the login program's reply area.
    LoginReplyArea& login_reply() { return field_at<LoginReplyArea>(bytes(), offsetof(SessionRecord, start_mode)); }
    const LoginReplyArea& login_reply() const {
        return *std::launder(reinterpret_cast<const LoginReplyArea*>(start_mode.data()));
    }
};

// What follows START-MODE towards the print-options window (GENP0018), in
// a SessionRecord's start parameters (199) or a CommonArea's START-KEY-AREA
// (196). The choice goes over with its two characters exchanged: the second
// in START-MODE, the first here; the window leaves its answer in the same
// two bytes, exchanged again.
template <std::size_t Width>
struct PrintOptionsStart {
    Text<1> choice_first;
    Text<8> caller_id;  // the calling program's id
    Text<Width - 9> kept_10;
};

// The print choice into a SessionRecord whose start bytes are blank.
inline void give_print_choice(SessionRecord& r, const Text<2>& choice, std::string_view caller_id) {
    auto& p = as_record<PrintOptionsStart<199>>(r.parameters);
    r.start_mode.data()[0] = choice.data()[1];
    p.choice_first.data()[0] = choice.data()[0];
    p.caller_id.set(caller_id);
}

// The print choice the window left in the SessionRecord.
inline void take_print_choice(const SessionRecord& r, Text<2>& choice) {
    choice.data()[0] = as_record<PrintOptionsStart<199>>(r.parameters).choice_first.data()[0];
    choice.data()[1] = r.start_mode.data()[0];
}

// COMMON-AREA, 415 bytes.
struct CommonArea : RecordBytes<CommonArea> {
    Text<40> program_path;    //   0 PROGRAM-PATH
    Text<2> company;          //  40
    Text<8> unit;             //  42
    Text<15> database_type;   //  50
    Text<15> user_id;         //  65
    Num<1> user_priority;     //  80
    Text<8> reserved;         //  81
    Text<4> user_selector;    //  89
    Text<1> flag;             //  93 "N" with the first-call flag
    Text<1> first_call;       //  94 FIRST-CALL-FLAG
    Text<80> heading;         //  95 HEADING-TEXT
    Text<40> caller_caption;  // 175 the first 40 characters of the caption (set cuts it)
    Text<1> start_mode;       // 215 START-MODE
    Text<196> start_key;      // 216 START-KEY-AREA
    Text<3> key_tail;         // 412 cleared with the key; selection windows write it back

    // START-MODE "1": the caller handed a key in START-KEY-AREA.
    bool started_with_key() const { return start_mode == "1"; }
};

// One row of a menu level, 93 bytes.
struct MenuRow {
    Num<2> number;         //  0 row number as the menu reader sets it
    Text<40> text;         //  2 option text; blank means an empty row
    Text<8> password;      // 42 option password
    Num<1> priority;       // 50 least privileged user priority that may use the option
    Text<1> availability;  // 51 "N" not available now
    Text<1> kind;          // 52 "N" screen program, "S" batch program, else outside command
    Text<40> target;       // 53 blank for a submenu; program id or command line

    // The program id of a program's option: the target's first 8 characters.
    std::string_view program_id() const { return target.view().substr(0, 8); }
    bool unavailable() const { return availability == "N"; }
    bool marked_available() const { return availability == "S"; }
    bool starts_screen_program() const { return kind == "N"; }
    bool starts_batch_program() const { return kind == "S"; }
};

inline constexpr std::size_t menu_rows = 32;

// MENU-TABLE, 32 rows of 93 bytes, filled by the menu reader.
struct MenuTable : RecordBytes<MenuTable> {
    MenuRow rows[menu_rows];
};

static_assert(sizeof(LoginReplyArea) == 200);
static_assert(offsetof(LoginReplyArea, asking_program) == 1);
static_assert(offsetof(LoginReplyArea, connection_code) == 9);
static_assert(offsetof(LoginReplyArea, second_connection) == 24);
static_assert(offsetof(LoginReplyArea, user_selector) == 39);
static_assert(offsetof(LoginReplyArea, version_text) == 43);
static_assert(offsetof(LoginReplyArea, version_suffix) == 48);
static_assert(offsetof(LoginReplyArea, filler) == 50);

static_assert(sizeof(SessionRecord) == 386);
static_assert(offsetof(SessionRecord, company) == 8);
static_assert(offsetof(SessionRecord, unit) == 10);
static_assert(offsetof(SessionRecord, database_type) == 18);
static_assert(offsetof(SessionRecord, user_id) == 33);
static_assert(offsetof(SessionRecord, user_priority) == 48);
static_assert(offsetof(SessionRecord, flag) == 49);
static_assert(offsetof(SessionRecord, first_call) == 50);
static_assert(offsetof(SessionRecord, heading) == 51);
static_assert(offsetof(SessionRecord, caller_caption) == 131);
static_assert(offsetof(SessionRecord, start_mode) == 186);
static_assert(offsetof(SessionRecord, parameters) == 187);

static_assert(sizeof(PrintOptionsStart<199>) == sizeof(SessionRecord::parameters) &&
              sizeof(PrintOptionsStart<196>) == sizeof(CommonArea::start_key) &&
              offsetof(PrintOptionsStart<196>, caller_id) == 1);

static_assert(sizeof(CommonArea) == 415);
static_assert(offsetof(CommonArea, company) == 40);
static_assert(offsetof(CommonArea, unit) == 42);
static_assert(offsetof(CommonArea, database_type) == 50);
static_assert(offsetof(CommonArea, user_id) == 65);
static_assert(offsetof(CommonArea, user_priority) == 80);
static_assert(offsetof(CommonArea, reserved) == 81);
static_assert(offsetof(CommonArea, user_selector) == 89);
static_assert(offsetof(CommonArea, flag) == 93);
static_assert(offsetof(CommonArea, first_call) == 94);
static_assert(offsetof(CommonArea, heading) == 95);
static_assert(offsetof(CommonArea, caller_caption) == 175);
static_assert(offsetof(CommonArea, start_mode) == 215);
static_assert(offsetof(CommonArea, start_key) == 216);
static_assert(offsetof(CommonArea, key_tail) == 412);

static_assert(sizeof(MenuRow) == 93);
static_assert(offsetof(MenuRow, text) == 2);
static_assert(offsetof(MenuRow, password) == 42);
static_assert(offsetof(MenuRow, priority) == 50);
static_assert(offsetof(MenuRow, availability) == 51);
static_assert(offsetof(MenuRow, kind) == 52);
static_assert(offsetof(MenuRow, target) == 53);
static_assert(sizeof(MenuTable) == 2976);

// Which of the two forms a program started from the menu receives.
enum class AreaForm { session_record, common_area };

// The area rule: the first test that holds decides. Ids are compared exactly;
// only the first three characters of the id count for the module codes.
inline AreaForm area_form(std::string_view target_id) {
    static constexpr std::string_view old_form_modules[] = {"QOX", "QAS", "JUV", "CSG", "ACT",
                                                            "TEC", "VYR", "PUR", "TLS", "KRA"};
    const std::string_view id = target_id.substr(0, 8);
    if (text_equal(id, "GENP0015") || text_equal(id, "MTLP0011")) return AreaForm::session_record;
    for (std::string_view m : old_form_modules)
        if (id.substr(0, 3) == m) return AreaForm::session_record;
    return AreaForm::common_area;
}

// Builds the CommonArea from the session the login returned (SESSION-COPY):
// the starter id and blanks in the path, company, unit, database type, user,
// priority, selector and heading. The other bytes keep what they hold.
inline void common_from_session(const SessionRecord& copy, CommonArea& area) {
    area.program_path.set(copy.starter_id.view());
    area.company = copy.company;
    area.unit = copy.unit;
    area.database_type = copy.database_type;
    area.user_id = copy.user_id;
    area.user_priority = copy.user_priority;
    area.user_selector = copy.login_reply().user_selector;
    area.heading = copy.heading;
}

}  // namespace erp
