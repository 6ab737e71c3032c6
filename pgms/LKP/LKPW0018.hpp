// LKPW0018 activity window: the data block of its screen "PGMS\LKP\LKPW0018".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0018.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0018, 3605 characters.
struct ActivityWindow : RecordBytes<ActivityWindow> {
    ListWindowHead head;       //    0
    Text<1> call_mode;         //  163 copy of the caller's START-MODE
    Text<13> type_word;        //  164 heading part: the type, ended by a zero byte
    Text<40> condition;        //  177 heading part: the booking flags, ended by a zero byte
    Text<20> order_text;       //  217 heading part, never set
    Text<100> heading;         //  237 the heading line built from the three parts
    Text<1> type_filter;       //  337 "P" productive, "I" unproductive, "T" all
    Text<1> items_filter;      //  338 "S", "N", "T"
    Text<1> orders_filter;     //  339 "S", "N", "T"
    Num<9> position;           //  340 position counter
    Num<9> group_size;         //  349
    Num<9> loaded;             //  358 loaded-row count
    Text<9> screen_fields;     //  367 the screen's own
    Text<3> chosen;            //  376 the activity handed back
    Text<80> description;      //  379 description filter
    Text<3146> rows;           //  459 22 rows of 143: code (3), description (80), ...
};
static_assert(sizeof(ActivityWindow) == 3605);
static_assert(offsetof(ActivityWindow, type_word) == 164);
static_assert(offsetof(ActivityWindow, heading) == 237);
static_assert(offsetof(ActivityWindow, type_filter) == 337);
static_assert(offsetof(ActivityWindow, position) == 340);
static_assert(offsetof(ActivityWindow, chosen) == 376);
static_assert(offsetof(ActivityWindow, rows) == 459);

inline constexpr std::string_view kActivityScreenset = "PGMS\\LKP\\LKPW0018";
inline constexpr std::string_view kActivityPath = routines::LKPW0018;

}  // namespace erp::lkp
