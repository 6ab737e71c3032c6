// LKPW0015 item position window: the data block of its screen
// "PGMS\LKP\LKPW0015".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0015.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0015, 3428 characters.
struct ItemPositionWindow : RecordBytes<ItemPositionWindow> {
    ListWindowHead head;            //    0
    Text<12> screen_fields;         //  163 the screen's own
    Text<1> call_mode;              //  175 copy of the caller's START-MODE
    Num<9> position;                //  176 position counter
    Num<9> group_size;              //  185
    Num<9> loaded;                  //  194 loaded-row count
    Num<2> current_row;             //  203 the window opens nothing for a row
    Text<1> first_choice;           //  205 to the reader; default "E"
    Text<1> second_choice;          //  206 to the reader; default "T"
    Text<18> screen_field;          //  207 the screen's own
    Text<16> item;                  //  225 from the caller's key area
    Text<4> unit;                   //  241 the rest filled by the reader
    Text<1> origin;                 //  245
    Text<55> description;           //  246
    Text<2> document_status;        //  301
    Num<8, 3> order_multiple;       //  303
    Num<8, 3> economic_lot;         //  314
    Num<8, 3> minimum_stock;        //  325
    Num<8, 3> reorder_point;        //  336
    Num<4> manufacturing_cycle;     //  347
    Num<4> lead_time;               //  351 delivery lead time
    Num<4> total_lead_time;         //  355
    Num<8, 3> stock;                //  359
    Text<3058> rows;                //  370 22 rows of 139
};
static_assert(sizeof(ItemPositionWindow) == 3428);
static_assert(offsetof(ItemPositionWindow, call_mode) == 175);
static_assert(offsetof(ItemPositionWindow, first_choice) == 205);
static_assert(offsetof(ItemPositionWindow, item) == 225);
static_assert(offsetof(ItemPositionWindow, rows) == 370);

inline constexpr std::string_view kItemPositionScreenset = "PGMS\\LKP\\LKPW0015";
inline constexpr std::string_view kItemPositionPath = routines::LKPW0015;

}  // namespace erp::lkp
