// LKPW0021 import guide list: the data block of its screen
// "PGMS\LKP\LKPW0021".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0021.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0021, 1729 characters. The header fields are the
// opener's START-KEY-AREA positions given beside them.
struct GuideListWindow : RecordBytes<GuideListWindow> {
    WindowHead head;           //    0
    Text<2> screen_pair;       //  162 "00", the screen's own
    Text<1> screen_char;       //  164 the screen's own
    Num<2> current_row;        //  165 row (1 to 17) selected in the rows
    Num<9> group_size;         //  167
    Text<1> screen_char2;      //  176 the screen's own
    Text<1> call_mode;         //  177 the order type (the caller's START-MODE)
    Num<10> order_number;      //  178 positions 1-10
    Text<2> header_a;          //  188 positions 11-12
    Num<2> order_line;         //  190 positions 35-36
    Text<1> screen_char3;      //  192 the screen's own
    Text<16> item;             //  193 positions 37-52
    Text<55> description;      //  209 positions 61-115
    Text<4> header_c;          //  264 positions 53-56
    Text<4> header_d;          //  268 positions 57-60
    Num<2> installment;        //  272 positions 116-117
    Text<70> screen_text;      //  274 the screen's own
    Num<1> screen_digit;       //  344 the screen's own
    Num<9> position;           //  345 position counter
    Num<9> loaded;             //  354 loaded-row count
    Text<1> screen_char4;      //  363 the screen's own
    Text<1343> rows;           //  364 17 rows of 79: guide number (15), four dates, code, value, broker
    Text<2> header_b;          // 1707 positions 13-14
    Text<20> header_e;         // 1709 positions 15-34
};
static_assert(sizeof(GuideListWindow) == 1729);
static_assert(offsetof(GuideListWindow, call_mode) == 177);
static_assert(offsetof(GuideListWindow, rows) == 364);

inline constexpr std::string_view kGuideListScreenset = "PGMS\\LKP\\LKPW0021";
inline constexpr std::string_view kGuideListPath = routines::LKPW0021;

}  // namespace erp::lkp
