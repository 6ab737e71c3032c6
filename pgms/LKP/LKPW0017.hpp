// LKPW0017 fiscal classification window: the data block of its screen
// "PGMS\LKP\LKPW0017".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0017.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0017, 3335 characters.
struct ClassificationWindow : RecordBytes<ClassificationWindow> {
    ListWindowHead head;       //    0
    Text<1> call_mode;         //  163 copy of the caller's START-MODE
    Num<9> position;           //  164 position counter
    Num<9> group_size;         //  173
    Num<9> loaded;             //  182 loaded-row count
    Text<7> screen_fields;     //  191 the screen's own
    Num<2> current_row;        //  198 row (1 to 22) selected in the rows
    Text<15> code;             //  200 code filter; the chosen code handed back
    Text<40> description;      //  215 description filter
    Text<3080> rows;           //  255 22 rows of 140: code (15), description (40), ...
};
static_assert(sizeof(ClassificationWindow) == 3335);
static_assert(offsetof(ClassificationWindow, call_mode) == 163);
static_assert(offsetof(ClassificationWindow, current_row) == 198);
static_assert(offsetof(ClassificationWindow, code) == 200);
static_assert(offsetof(ClassificationWindow, rows) == 255);

inline constexpr std::string_view kClassificationScreenset = "PGMS\\LKP\\LKPW0017";
inline constexpr std::string_view kClassificationPath = routines::LKPW0017;

}  // namespace erp::lkp
