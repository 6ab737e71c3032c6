// LKPW0022 receiving-interface records and LKPW0023 the lines of one
// record: the data blocks of their screens "PGMS\LKP\LKPW0022" and
// "PGMS\LKP\LKPW0023".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0022.hpp"
#include "routines/LKP/LKPW0023.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0022, 2843 characters.
struct InterfaceListWindow : RecordBytes<InterfaceListWindow> {
    WindowHead head;           //    0
    Text<2> screen_pair;       //  162 "00", the screen's own
    Text<9> screen_flags;      //  164 the screen's own
    Text<1> call_mode;         //  173
    Num<9> position;           //  174 position counter
    Num<9> group_size;         //  183
    Num<9> loaded;             //  192 loaded-row count
    Num<2> current_row;        //  201 row (1 to 22) selected in the rows
    Text<2640> rows;           //  203 22 rows of 120: record date (8), record time (10), ...
};
static_assert(sizeof(InterfaceListWindow) == 2843);

// SCREEN-DATA-BLOCK of LKPW0023, 3367 characters.
struct InterfaceLinesWindow : RecordBytes<InterfaceLinesWindow> {
    WindowHead head;           //    0
    Text<2> screen_pair;       //  162 "00", the screen's own
    Text<9> screen_flags;      //  164 the screen's own
    Text<1> call_mode;         //  173
    Num<9> position;           //  174 position counter
    Num<9> group_size;         //  183
    Num<9> loaded;             //  192 loaded-row count
    Num<2> current_row;        //  201 row (1 to 22) selected in the rows
    Num<8> record_date;        //  203 positions 1-8
    Num<10> record_time;       //  211 positions 9-18
    Text<3146> rows;           //  221 22 rows of 143: line number (3), ...
};
static_assert(sizeof(InterfaceLinesWindow) == 3367);

inline constexpr std::string_view kInterfaceListScreenset = "PGMS\\LKP\\LKPW0022";
inline constexpr std::string_view kInterfaceListPath = routines::LKPW0022;
inline constexpr std::string_view kInterfaceLinesScreenset = "PGMS\\LKP\\LKPW0023";
inline constexpr std::string_view kInterfaceLinesPath = routines::LKPW0023;

}  // namespace erp::lkp
