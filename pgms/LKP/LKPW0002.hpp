// LKPW0002 item revisions window: the data block of its screen
// "PGMS\LKP\LKPW0002".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0002.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0002, 3863 characters. The head's screen
// character between the mode byte and the action letter is the order code.
struct ItemRevisionsWindow : RecordBytes<ItemRevisionsWindow> {
    ListWindowHead head;       //    0 head.screen_char: order code "1" to "5"
    Text<12> screen_fields;    //  163 the screen's own
    Text<1> call_mode;         //  175 copy of the caller's START-MODE
    Text<24> filter_text;      //  176 set by "MNT-CAB-EFET"
    Text<45> order_text;       //  200 set by "MNT-CAB-ORDER"
    Text<100> heading;         //  245 the two texts joined
    Text<1> filter;            //  345 "E" effective, "N" not effective, "T" all
    Num<9> position;           //  346 position counter
    Num<9> group_size;         //  355
    Num<9> loaded;             //  364 loaded-row count
    Num<2> current_row;        //  373 row (1 to 22) selected in the rows
    Text<16> item;             //  375 the item block, from the caller's key area
    Text<55> description;      //  391
    Text<4> unit;              //  446
    Text<2> document_status;   //  450 filled by the reader
    Text<1> origin;            //  452
    Text<3410> rows;           //  453 22 rows of 155: revision (2), ...
};
static_assert(sizeof(ItemRevisionsWindow) == 3863);
static_assert(offsetof(ItemRevisionsWindow, call_mode) == 175);
static_assert(offsetof(ItemRevisionsWindow, heading) == 245);
static_assert(offsetof(ItemRevisionsWindow, position) == 346);
static_assert(offsetof(ItemRevisionsWindow, item) == 375);
static_assert(offsetof(ItemRevisionsWindow, rows) == 453);

inline constexpr std::string_view kItemRevisionsScreenset = "PGMS\\LKP\\LKPW0002";
inline constexpr std::string_view kItemRevisionsPath = routines::LKPW0002;

}  // namespace erp::lkp
