// PURP0002 import data of an order installment: its data block (2,031
// bytes) and frame values. The head keeps the mode byte before the action
// letter, one byte after LIST-OP and the option codes last; the
// installment's key, its guide and the 16 expenses follow.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/PUR/import_guides.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/PUR/PURP0002.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

struct Purp0002Block : RecordBytes<Purp0002Block> {
    frame::ScreenHead head;        //    0
    Text<10> screen_bytes;         //  130
    Text<1> mode;                  //  140 " ", "A" loaded, "I" new, "E" delete asked, "F" end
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
    Num<2> order_revision;         //  198 ORDER-REVISION
    Text<1> order_type;            //  200 ORDER-TYPE, "I"
    Num<10> order_number;          //  201 ORDER-NUMBER
    Num<2> line;                   //  211 LINE-NUMBER
    Num<2> installment;            //  213 INSTALLMENT-NUMBER
    Text<15> guide;                //  215 GUIDE-NUMBER
    Text<10> guide_code;           //  230 GUIDE-CODE
    Text<20> guide_code_text;      //  240 GUIDE-CODE-TEXT
    Text<10> broker;               //  260 BROKER-CODE
    Text<20> broker_name;          //  270 BROKER-NAME
    Num<10, 2> guide_value;        //  290 GUIDE-VALUE
    Text<20> shipment_place;       //  302 SHIPMENT-PLACE
    Text<20> storage_place;        //  322 STORAGE-PLACE
    Num<8> due_date;               //  342 DUE-DATE, day, month, year
    Num<8> remittance_date;        //  350 REMITTANCE-DATE
    Num<8> loss_date;              //  358 LOSS-DATE
    Num<8> shipment_date;          //  366 SHIPMENT-DATE
    Text<1> supplier_type;         //  374 SUPPLIER-TYPE
    Num<5> supplier;               //  375 SUPPLIER-CODE
    Text<20> supplier_name;        //  380 SUPPLIER-SHORT-NAME
    Text<2> buyer;                 //  400 BUYER-CODE
    Text<20> buyer_name;           //  402 BUYER-NAME
    Text<2> expediter;             //  422 EXPEDITER-CODE
    Text<16> item;                 //  424 ITEM-CODE
    Text<55> item_description;     //  440 ITEM-DESCRIPTION
    Text<kExpenseNameWidth> expense_names[kImportExpenses];  //  495 EXPENSE-NAMES
    ImportExpense expenses[kImportExpenses];                 //  655 EXPENSE-TABLE
    Num<2> guide_code_count;       //  927 GUIDE-CODE-COUNT
    Text<550> guide_code_list;     //  929 GUIDE-CODE-LIST
    Num<2> broker_count;           // 1479 BROKER-COUNT
    Text<550> broker_list;         // 1481 BROKER-LIST

    // Started by a caller with an instalment in the start parameters.
    bool started_with_key() const { return start_mode_copy.view() == "1"; }
};
static_assert(sizeof(Purp0002Block) == 2031);
static_assert(offsetof(Purp0002Block, result) == 165);
static_assert(offsetof(Purp0002Block, flags) == 178);
static_assert(offsetof(Purp0002Block, order_type) == 200);
static_assert(offsetof(Purp0002Block, guide) == 215);
static_assert(offsetof(Purp0002Block, guide_value) == 290);
static_assert(offsetof(Purp0002Block, supplier_type) == 374);
static_assert(offsetof(Purp0002Block, expense_names) == 495);
static_assert(offsetof(Purp0002Block, expenses) == 655);
static_assert(offsetof(Purp0002Block, guide_code_count) == 927);
static_assert(offsetof(Purp0002Block, broker_list) == 1481);

// START-PARAMETERS: the session record from START-MODE on (bytes 186-385),
// and in it the installment an opener hands over with START-MODE "1".
struct Purp0002StartParameters {
    Text<1> start_mode;     //   0 (session byte 186)
    Text<1> kept_1;         //   1
    Text<1> order_type;     //   2 (session byte 188)
    Text<10> order_number;  //   3 digits
    Text<2> line;           //  13 digits
    Text<2> installment;    //  15 digits
    Text<183> kept_17;      //  17
};
static_assert(sizeof(Purp0002StartParameters) == 200 && offsetof(Purp0002StartParameters, order_type) == 2 &&
              offsetof(Purp0002StartParameters, line) == 13 && offsetof(Purp0002StartParameters, installment) == 15);

inline constexpr frame::FrameSpec kPurp0002Spec{
    .program_id = "PURP0002",
    .version = "01.01",
    .version_date = "19/07/07",
    .screenset = "PGMS\\PUR\\PURP0002",
    .data_version = 1,
    .block_size = sizeof(Purp0002Block),
    .head_offset = 0,
    .mode_offset = offsetof(Purp0002Block, mode),
    .letter_offset = offsetof(Purp0002Block, letter),
    .result_offset = offsetof(Purp0002Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::none,
    .wait_form = frame::WaitForm::with_help,
    .load_step_waits = true,
    .flags_offset = offsetof(Purp0002Block, flags),
    .flags_count = 19,
};
inline constexpr std::string_view kPurp0002Path = routines::PURP0002;

}  // namespace erp::pur
