// LKPW0004 import guide: the data block of its screen "PGMS\LKP\LKPW0004".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0004.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0004: the guide's key in the order of the reader
// LKPR0004 (the order type from START-MODE), the fields the opener passes
// in the key area to be shown as passed, the guide as the reader returns it
// and the sixteen expense names (CHK00136).
struct ImportGuideWindow : RecordBytes<ImportGuideWindow> {
    WindowHead head;            //    0
    Text<1> call_mode;          //  162 copy of the caller's START-MODE
    Text<1> order_type;         //  163 START-MODE
    Num<10> order_number;       //  164 key, positions 1-10
    Num<2> line;                //  174 key, positions 35-36
    Num<2> installment;         //  176 key, positions 116-117
    Text<15> guide_number;      //  178 key, positions 118-132
    Num<8> due_date;            //  193 day, month, year
    Num<8> remittance_date;     //  201
    Num<8> third_date;          //  209
    Num<8> shipment_date;       //  217
    Text<10> guide_code;        //  225
    Num<10, 2> guide_value;     //  235
    Text<10> broker;            //  247 customs broker
    Text<20> shipment_place;    //  257
    Text<20> storage_place;     //  277
    std::array<Num<10, 2>, 16> expenses;  //  297 the 16 expense values
    Text<160> expense_names;    //  489 16 names of 10
    Text<2> passed_11;          //  649 key positions 11-12, shown as passed
    Text<2> passed_13;          //  651 key positions 13-14
    Text<20> passed_15;         //  653 key positions 15-34
    Text<16> passed_37;         //  673 key positions 37-52
    Text<4> passed_53;          //  689 key positions 53-56
    Text<4> passed_57;          //  693 key positions 57-60
    Text<55> passed_61;         //  697 key positions 61-115
};
static_assert(sizeof(ImportGuideWindow) == 752);
static_assert(offsetof(ImportGuideWindow, expenses) == 297);
static_assert(offsetof(ImportGuideWindow, expense_names) == 489);

inline constexpr std::string_view kImportGuideScreenset = "PGMS\\LKP\\LKPW0004";
inline constexpr std::string_view kImportGuidePath = routines::LKPW0004;

}  // namespace erp::lkp
