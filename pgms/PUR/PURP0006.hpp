// PURP0006 item-by-supplier register: its data block (1,129 bytes) and
// frame values. The head keeps the mode byte before the action letter and
// the option codes after LIST-OP; the quotation's fields follow.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/PUR/quotation_components.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/PUR/PURP0006.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {


struct Purp0006Block : RecordBytes<Purp0006Block> {
    frame::ScreenHead head;        //    0
    Text<10> screen_bytes;         //  130
    Text<1> mode;                  //  140 " ", "A" loaded, "I" new, "E" delete asked, "F" end
    Text<1> letter;                //  141
    Text<18> event;                //  142
    Num<5> screen_number;          //  160
    Num<5> result;                 //  165
    Text<1> list_op;               //  170 LIST-OP
    Text<1> opt_code_1;            //  171 OPT-CODE-1
    Text<1> opt_code_2;            //  172 OPT-CODE-2
    Text<1> unused_1;              //  173
    Num<2> unused_2;               //  174
    Text<1> flags[9];              //  176 SCREEN-FLAGS
    Text<1> check_flag_2;          //  185 CHECK-FLAG-2
    Text<1> check_flag_1;          //  186 CHECK-FLAG-1
    Text<2> company_rate_code;     //  187 COMPANY-RATE-CODE
    Text<2> company_other_code;    //  189 COMPANY-OTHER-CODE
    Text<16> item;                 //  191 ITEM-CODE
    Text<4> stock_unit;            //  207 STOCK-UNIT
    Text<1> item_check_code;       //  211 ITEM-CHECK-CODE
    Text<2> item_class_code;       //  212 ITEM-CLASS-CODE
    Text<1> item_check_flag;       //  214 ITEM-CHECK-FLAG
    Text<55> item_description;     //  215 ITEM-DESCRIPTION
    Text<15> item_extra_text;      //  270 ITEM-EXTRA-TEXT
    Num<2, 2> item_rate;           //  285 ITEM-RATE
    Text<1> rate_flag;             //  289 RATE-FLAG
    Text<1> supplier_type;         //  290 SUPPLIER-TYPE
    Num<5> supplier;               //  291 SUPPLIER-CODE
    Text<20> supplier_name;        //  296 SUPPLIER-SHORT-NAME
    Num<11> supplier_cpf;          //  316 SUPPLIER-CPF
    Num<15> supplier_cgc;          //  327 SUPPLIER-CGC
    Text<1> supplier_doc_flag;     //  342 SUPPLIER-DOC-FLAG
    Text<7> unused_3;              //  343
    Text<2> supplier_rate_code;    //  350 SUPPLIER-RATE-CODE
    Text<2> supplier_status;       //  352 SUPPLIER-STATUS
    Num<2, 7> pair_rate;           //  354 PAIR-RATE
    Num<2, 2> pair_rate_short;     //  363 PAIR-RATE-SHORT
    Num<8> rule_date;              //  367 RULE-DATE
    Num<2, 2> rule_rate_2;         //  375 RULE-RATE-2
    Num<2, 2> rule_rate_1;         //  379 RULE-RATE-1
    Num<8> quotation_date;         //  383 QUOTATION-DATE, day, month, year
    Num<3> lead_time;              //  391 LEAD-TIME
    Text<2> payment_term;          //  394 PAYMENT-TERM
    Text<20> payment_term_text;    //  396 PAYMENT-TERM-TEXT
    Text<5> currency;              //  416 QUOTATION-CURRENCY
    Text<50> supplier_item;        //  421 SUPPLIER-ITEM-CODE
    Num<8, 3> quantity;            //  471 QUOTED-QUANTITY
    Num<10, 2> quoted_value;       //  482 QUOTED-VALUE
    SNum<10, 2> current_value;     //  494 CURRENT-COMPONENT-VALUE
    SNum<10, 2> values[kQuotationComponents];    //  506 COMPONENT-VALUES
    SNum<3, 2> current_percent;    //  626 CURRENT-COMPONENT-PERCENT
    SNum<3, 2> percents[kQuotationComponents];   //  631 COMPONENT-PERCENTS
    Text<5> labels[kQuotationComponents];        //  681 COMPONENT-LABELS
    QuotationComponent components[kQuotationComponents];  //  731 COMPONENT-TABLE
    Num<2> currency_count;         //  921 CURRENCY-COUNT
    Text<180> currency_list;       //  923 CURRENCY-LIST
    Num<2> current_component;      // 1103 CURRENT-COMPONENT
    SNum<10, 2> total_1;           // 1105 TOTAL-WITH-FLAG-1
    SNum<10, 2> total_2;           // 1117 TOTAL-WITH-FLAG-2

    bool inserting() const { return mode.view() == "I"; }
};
static_assert(sizeof(Purp0006Block) == 1129);
static_assert(offsetof(Purp0006Block, mode) == 140);
static_assert(offsetof(Purp0006Block, result) == 165);
static_assert(offsetof(Purp0006Block, flags) == 176);
static_assert(offsetof(Purp0006Block, item) == 191);
static_assert(offsetof(Purp0006Block, supplier_type) == 290);
static_assert(offsetof(Purp0006Block, pair_rate) == 354);
static_assert(offsetof(Purp0006Block, quotation_date) == 383);
static_assert(offsetof(Purp0006Block, quoted_value) == 482);
static_assert(offsetof(Purp0006Block, values) == 506);
static_assert(offsetof(Purp0006Block, percents) == 631);
static_assert(offsetof(Purp0006Block, components) == 731);
static_assert(offsetof(Purp0006Block, current_component) == 1103);
static_assert(offsetof(Purp0006Block, total_2) == 1117);

inline constexpr frame::FrameSpec kPurp0006Spec{
    .program_id = "PURP0006",
    .version = "01.05",
    .version_date = "14/02/22",
    .screenset = "PGMS\\PUR\\PURP0006",
    .data_version = 1,
    .block_size = sizeof(Purp0006Block),
    .head_offset = 0,
    .mode_offset = offsetof(Purp0006Block, mode),
    .letter_offset = offsetof(Purp0006Block, letter),
    .result_offset = offsetof(Purp0006Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_form = frame::WaitForm::with_help,
    .load_step_waits = true,
    .flags_offset = offsetof(Purp0006Block, flags),
    .flags_count = 9,
};
inline constexpr std::string_view kPurp0006Path = routines::PURP0006;

}  // namespace erp::pur
