// PURP0001 item purchase price and unit conversion: its data block (1,207
// bytes) and frame values. The head keeps the mode byte before the action
// letter, one byte after LIST-OP, the option codes and four unused digits;
// the CF document, its item and the line follow.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/PUR/PURP0001.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

struct Purp0001Block : RecordBytes<Purp0001Block> {
    frame::ScreenHead head;        //    0
    Text<10> screen_bytes;         //  130
    Text<1> mode;                  //  140 " ", "A" line read, "I" new line, "E" delete asked, "F" end
    Text<1> letter;                //  141
    Text<18> event;                //  142
    Num<5> screen_number;          //  160
    Num<5> result;                 //  165
    Text<1> list_op;               //  170 LIST-OP
    Text<1> screen_byte;           //  171
    Text<1> opt_code_1;            //  172 OPT-CODE-1
    Text<1> opt_code_2;            //  173 OPT-CODE-2
    Num<4> unused_1;               //  174
    Text<1> flags[19];             //  178 SCREEN-FLAGS
    Text<1> start_mode_copy;       //  197 START-MODE-COPY
    Text<10> caption_1;            //  198 CAPTION-1
    Text<10> caption_2;            //  208 CAPTION-2
    Text<1> check_flag_1;          //  218 CHECK-FLAG-1
    Text<1> check_flag_2;          //  219 CHECK-FLAG-2
    Text<4> parameter_code;        //  220 PARAMETER-CODE
    Text<1> parameter_flag;        //  224 PARAMETER-FLAG
    Num<10> cf_number;             //  225 NUMERO-CF
    Text<1> supplier_type;         //  235 SUPPLIER-TYPE
    Num<5> supplier;               //  236 SUPPLIER-CODE
    Text<20> header_text;          //  241 HEADER-TEXT
    Num<8> header_number;          //  261 HEADER-NUMBER
    Text<16> item;                 //  269 CODIGO-ITEM
    Text<55> item_description;     //  285 ITEM-DESCRIPTION
    Text<4> stock_unit;            //  340 STOCK-UNIT
    Text<1> item_check_code;       //  344 ITEM-CHECK-CODE
    Text<1> item_check_flag;       //  345 ITEM-CHECK-FLAG
    Text<2> item_extra_code;       //  346 ITEM-EXTRA-CODE
    Text<2> cf_code;               //  348 CF-CODE
    Text<1> cf_flag;               //  350 CF-FLAG
    Text<4> purchase_unit;         //  351 UM-COMPRA
    Text<20> unit_text;            //  355 UNIT-TEXT
    Text<1> unit_flag_1;           //  375
    Text<1> unit_flag_2;           //  376
    Text<1> unit_flag_3;           //  377
    Num<8, 3> unit_quantity;       //  378 UNIT-QUANTITY
    Num<8, 7> factor;              //  389 FATOR-COMPRA
    Text<5> currency;              //  404 MOEDA-COMPRA
    Num<10, 2> unit_value;         //  409 VALOR-UNIT-OC
    SNum<10, 2> additional_1;      //  421 ADDITIONAL-VALUE-1
    SNum<10, 2> additional_2;      //  433 ADDITIONAL-VALUE-2
    Num<2, 2> item_rate;           //  445 ITEM-RATE
    Text<2> reference;             //  449 REFERENCIA
    Num<3> last_lead_time;         //  451 LAST-LEAD-TIME
    Num<3> lead_time;              //  454 LEAD-TIME
    Num<3> cf_extra_number;        //  457 CF-EXTRA-NUMBER
    Num<2> reference_count;        //  460 REFERENCE-COUNT
    Text<60> reference_list;       //  462 REFERENCE-LIST
    Num<3> unit_count;             //  522 UNIT-COUNT
    Text<500> unit_list;           //  525 UNIT-LIST
    Num<2> currency_count;         // 1025 CURRENCY-COUNT
    Text<180> currency_list;       // 1027 CURRENCY-LIST

    // Started by a caller with a requisition line in the key.
    bool started_with_key() const { return start_mode_copy.view() == "1"; }
    bool inserting() const { return mode.view() == "I"; }
    bool deleting() const { return mode.view() == "E"; }
};
static_assert(sizeof(Purp0001Block) == 1207);
static_assert(offsetof(Purp0001Block, result) == 165);
static_assert(offsetof(Purp0001Block, flags) == 178);
static_assert(offsetof(Purp0001Block, caption_1) == 198);
static_assert(offsetof(Purp0001Block, cf_number) == 225);
static_assert(offsetof(Purp0001Block, item) == 269);
static_assert(offsetof(Purp0001Block, purchase_unit) == 351);
static_assert(offsetof(Purp0001Block, factor) == 389);
static_assert(offsetof(Purp0001Block, reference) == 449);
static_assert(offsetof(Purp0001Block, reference_list) == 462);
static_assert(offsetof(Purp0001Block, unit_list) == 525);
static_assert(offsetof(Purp0001Block, currency_list) == 1027);

// The CF number an opener hands over (START-MODE "1"): session bytes
// 187-196, the ten characters after START-MODE.
inline constexpr std::size_t kPurp0001StartNumber = 187;

inline constexpr frame::FrameSpec kPurp0001Spec{
    .program_id = "PURP0001",
    .version = "01.02",
    .version_date = "16/12/16",
    .screenset = "PGMS\\PUR\\PURP0001",
    .data_version = 1,
    .block_size = sizeof(Purp0001Block),
    .head_offset = 0,
    .mode_offset = offsetof(Purp0001Block, mode),
    .letter_offset = offsetof(Purp0001Block, letter),
    .result_offset = offsetof(Purp0001Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::none,
    .wait_form = frame::WaitForm::with_help,
    .load_step_waits = true,
    .flags_offset = offsetof(Purp0001Block, flags),
    .flags_count = 19,
};
inline constexpr std::string_view kPurp0001Path = routines::PURP0001;

}  // namespace erp::pur
