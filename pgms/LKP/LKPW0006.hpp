// LKPW0006 item allocations window: the data block of its screen
// "PGMS\LKP\LKPW0006".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0006.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0006, 5148 characters. The head's screen
// character between the mode byte and the action letter is the order code.
struct ItemAllocationsWindow : RecordBytes<ItemAllocationsWindow> {
    WideListWindowHead head;   //    0 head.screen_char: order code "N", "D", "A"
    Text<12> screen_fields;    //  173 the screen's own
    Text<1> call_mode;         //  185 copy of the caller's START-MODE
    Text<19> status_text;      //  186 set by "MNT-CAB-STS"
    Text<29> order_text;       //  205 set by "MNT-CAB-ORDER"
    Text<100> heading;         //  234 the two texts joined
    Text<1> status;            //  334 "A" open, "F" closed, other all
    Num<9> position;           //  335 position counter
    Num<9> group_size;         //  344
    Num<9> loaded;             //  353 loaded-row count
    Num<2> current_row;        //  362 row (1 to 22) selected in the rows
    Text<16> item;             //  364 from the caller's key area
    Text<55> description;      //  380 the rest of the item block, filled by the reader
    Text<4> unit;              //  435
    Text<1> origin;            //  439
    Text<2> document_status;   //  440
    Num<8, 3> quantity;        //  442 the item's stock, filled by the reader
    Num<8> date_from;          //  453 "DATA-INI-DE", day-month-year; zeros: no limit
    Num<8> date_to;            //  461 "DATA-INI-ATE"
    Text<15> application;      //  469 application filter; blank: all
    Text<4664> rows;           //  484 22 rows of 212
};
static_assert(sizeof(ItemAllocationsWindow) == 5148);
static_assert(offsetof(ItemAllocationsWindow, call_mode) == 185);
static_assert(offsetof(ItemAllocationsWindow, heading) == 234);
static_assert(offsetof(ItemAllocationsWindow, position) == 335);
static_assert(offsetof(ItemAllocationsWindow, item) == 364);
static_assert(offsetof(ItemAllocationsWindow, rows) == 484);

inline constexpr std::string_view kItemAllocationsScreenset = "PGMS\\LKP\\LKPW0006";
inline constexpr std::string_view kItemAllocationsPath = routines::LKPW0006;

}  // namespace erp::lkp
