// PRDP0006 production-order operations: its data block (832 bytes).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/PRD/PRDP0006.hpp"
#include "routines/PRD/PRDV0006.hpp"
#include "runtime/fields/field.hpp"

namespace erp::prd {

// The start key the screen is opened with: the order's kind and number.
struct OrderStartKey {
    Text<1> kind;     //  0
    Text<10> number;  //  1 digits
};
static_assert(sizeof(OrderStartKey) == 11 && offsetof(OrderStartKey, number) == 1);

// The start key of PRDP0014, the order's window: the order and "D".
struct OrderWindowKey {
    Num<10> order;    //  0
    Text<1> option;   // 10 "D"
};
static_assert(sizeof(OrderWindowKey) == 11 && offsetof(OrderWindowKey, option) == 10);

struct Prdp0006Block : RecordBytes<Prdp0006Block> {
    frame::ScreenHead head;      //   0
    Text<10> screen_bytes;       // 130
    Text<1> mode;                // 140 " " nothing read, "I" new, "A" read, "E" delete, "F" end
    Text<1> letter;              // 141
    Text<18> event;              // 142
    Num<5> screen_number;        // 160
    Num<5> result;               // 165
    Text<1> list_code;           // 170 the qualification list's code; first flag of the options dialog
    Text<1> option_2;            // 171 second flag of the options dialog
    Text<1> screen_byte;         // 172
    Num<2> zeros_1;              // 173
    Text<1> flags[9];            // 175 field flags
    Num<9> zeros_2;              // 184
    Text<1> start_mode;          // 193 the caller's START-MODE
    Text<1> order_kind;          // 194 kept in the settings, "P" at first
    Text<2> screen_bytes_2;      // 195
    Text<1> options[3];          // 197 kept in the settings, "S" at first
    Text<1> option_4;            // 200 kept in the settings, "N" at first
    Num<10> order;               // 201
    Text<15> application;        // 211 the order's application
    Text<16> item;               // 226
    Text<2> revision;            // 242
    Text<4> unit;                // 244 the item's unit
    Text<1> order_type;          // 248
    Text<55> item_text;          // 249
    Text<2> order_field;         // 304
    Num<8> start_date;           // 306 the order's start date, DDMMYYYY
    Num<10> planned;             // 314 the order's quantity to make, whole units
    Num<5> operation;            // 324
    Num<2> operation_field;      // 329
    Text<15> subcentre;          // 331
    Text<80> subcentre_text;     // 346
    Text<20> subcentre_short;    // 426
    Text<1> subcentre_flag;      // 446
    Text<2> qualification;       // 447
    Text<20> qualification_text; // 449
    Num<8, 3> lot;               // 469 production lot
    Num<6, 2> setup_time;        // 480
    Num<6, 2> run_time;          // 488
    Num<8, 3> minimum;           // 496 minimum production quantity
    Num<3, 2> percentage;        // 507 minimum production percentage
    Num<8> written_date;         // 512 copy of 306 for an insert
    Num<10> written_planned;     // 520 copy of 314 for an insert
    Num<3> sequence;             // 530
    Num<2> qualification_count;  // 533
    Text<297> qualifications;    // 535 99 entries of 3
};
static_assert(sizeof(Prdp0006Block) == 832);
static_assert(offsetof(Prdp0006Block, result) == 165);
static_assert(offsetof(Prdp0006Block, flags) == 175);
static_assert(offsetof(Prdp0006Block, start_mode) == 193);
static_assert(offsetof(Prdp0006Block, options) == 197);
static_assert(offsetof(Prdp0006Block, order) == 201);
static_assert(offsetof(Prdp0006Block, item_text) == 249);
static_assert(offsetof(Prdp0006Block, operation) == 324);
static_assert(offsetof(Prdp0006Block, qualification) == 447);
static_assert(offsetof(Prdp0006Block, lot) == 469);
static_assert(offsetof(Prdp0006Block, written_date) == 512);
static_assert(offsetof(Prdp0006Block, qualification_count) == 533);

inline constexpr frame::FrameSpec kPrdp0006Spec{
    .program_id = "PRDP0006",
    .version = "01.00",
    .version_date = "15/08/07",
    .screenset = "PGMS\\PRD\\PRDP0006",
    .data_version = 1,
    .block_size = sizeof(Prdp0006Block),
    .head_offset = 0,
    .mode_offset = offsetof(Prdp0006Block, mode),
    .letter_offset = offsetof(Prdp0006Block, letter),
    .result_offset = offsetof(Prdp0006Block, result),
    .start_mode_offset = offsetof(Prdp0006Block, start_mode),
    .letters = "RHACPBTDOE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::operation_alone,
    .flags_offset = offsetof(Prdp0006Block, flags),
    .flags_count = 9,
};
inline constexpr std::string_view kPrdp0006Path = routines::PRDP0006;
inline constexpr std::string_view kPrdv0006Path = routines::PRDV0006;

}  // namespace erp::prd
