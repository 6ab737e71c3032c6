// LKPW0003 item data: the data block of its screen "PGMS\LKP\LKPW0003".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0003.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0003: the item and the values its reader LKPR0003
// returns, in the reader's order, with the two shown settings of CHK00097.
// The reader's fields the screen does not show (a CHK00199 setting, a third
// CHK00097 setting, a zero value) are the window's working fields.
struct ItemDataWindow : RecordBytes<ItemDataWindow> {
    WindowHead head;           //    0
    Text<1> call_mode;         //  162 copy of the caller's START-MODE
    Text<16> item;             //  163 key, positions 2-17
    Text<55> description;      //  179
    Text<4> unit;              //  234 unit of measure
    Text<1> origin;            //  238 origin code
    Text<16> other_code;       //  239
    Text<10> text_1;           //  255
    Text<2> code;              //  265
    Text<20> text_2;           //  267
    Num<8, 3> value;           //  287
    std::array<Num<8, 3>, 48> quantities;  //  298 48 quantities or values
    SNum<8, 3> signed_value;   //  826
    std::array<Num<8, 3>, 4> values;       //  837
    Num<2> setting_1;          //  881 CHK00097 record, positions 5-6
    Num<2> setting_2;          //  883 CHK00097 record, positions 7-8
    std::array<Num<8, 3>, 2> more_values;  //  885
};
static_assert(sizeof(ItemDataWindow) == 907);
static_assert(offsetof(ItemDataWindow, item) == 163);
static_assert(offsetof(ItemDataWindow, quantities) == 298);
static_assert(offsetof(ItemDataWindow, setting_1) == 881);

inline constexpr std::string_view kItemDataScreenset = "PGMS\\LKP\\LKPW0003";
inline constexpr std::string_view kItemDataPath = routines::LKPW0003;

}  // namespace erp::lkp
