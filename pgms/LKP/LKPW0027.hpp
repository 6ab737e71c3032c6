// LKPW0027 commodity item list window: the data block of its screen
// "PGMS\LKP\LKPW0027".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0027.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0027, 3532 characters.
struct CommodityItemsWindow : RecordBytes<CommodityItemsWindow> {
    ListWindowHead head;        //    0
    Text<12> screen_fields;     //  163 the screen's own
    Text<1> call_mode;          //  175 copy of the caller's START-MODE
    Num<9> position;            //  176 position counter
    Num<9> group_size;          //  185
    Num<9> loaded;              //  194 loaded-row count
    Num<2> current_row;         //  203 row (1 to 22) selected in the rows
    Text<10> choices;           //  205 the user's ten choices, in screen order
    Text<10> commodity;         //  215 from the caller's key area
    Text<80> text;              //  225 to the reader
    Text<15> code;              //  305 to the reader
    Text<3212> rows;            //  320 22 rows of 146: the item block (76), five quantities
};
static_assert(sizeof(CommodityItemsWindow) == 3532);
static_assert(offsetof(CommodityItemsWindow, call_mode) == 175);
static_assert(offsetof(CommodityItemsWindow, choices) == 205);
static_assert(offsetof(CommodityItemsWindow, commodity) == 215);
static_assert(offsetof(CommodityItemsWindow, rows) == 320);

inline constexpr std::string_view kCommodityItemsScreenset = "PGMS\\LKP\\LKPW0027";
inline constexpr std::string_view kCommodityItemsPath = routines::LKPW0027;

}  // namespace erp::lkp
