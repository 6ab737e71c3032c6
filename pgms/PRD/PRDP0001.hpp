// PRDP0001 time bookings: its data block (814 bytes).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/PRD/PRDP0001.hpp"
#include "runtime/fields/field.hpp"

namespace erp::prd {

struct Prdp0001Block : RecordBytes<Prdp0001Block> {
    frame::ScreenHead head;           //   0
    Text<10> screen_bytes;            // 130
    Text<1> mode;                     // 140 " " nothing read, "I" new, "A" read, "E" delete, "F" end
    Text<1> letter;                   // 141
    Text<18> event;                   // 142
    Num<5> screen_number;             // 160
    Num<5> result;                    // 165
    Text<1> screen_byte;              // 170
    Text<1> option_2;                 // 171 the options dialog's flags: 172 handed first
    Text<1> option_1;                 // 172
    Text<4> screen_bytes_2;           // 173
    Text<1> flags[29];                // 177 field flags
    Text<1> kind;                     // 206 "R" by resource, "G" by work group; kept in the settings
    Num<8> closing_date;              // 207 monthly closing, year, month, day
    Text<1> closed_order_rule;        // 215
    Text<1> enforce_p;                // 216 operation checks enforced for orders of kind "P"
    Text<1> enforce_s;                // 217 ... of kind "S"
    Text<1> writer_flag;              // 218
    Text<1> order_start_check;        // 219 "N": the order's start date is checked
    Text<1> date_time_check;          // 220 "N": dates and times are checked together
    Text<15> resource;                // 221
    Text<80> resource_description;    // 236
    Text<20> resource_text;           // 316
    Text<1> resource_flag;            // 336
    Text<10> work_group;              // 337
    Text<80> group_description;       // 347
    Text<20> group_text;              // 427
    Num<10> group_value;              // 447
    Num<8> start_date;                // 457 day, month, year
    Num<10> start_time;               // 465 hhmmss and four zeros
    Num<6> start_time_typed;          // 475
    Num<8> end_date;                  // 481
    Num<10> end_time;                 // 489
    Num<6> end_time_typed;            // 499
    Num<8> booking_date;              // 505
    Num<10> order;                    // 513
    Text<1> order_kind;               // 523
    Num<8> first_order_date;          // 524
    Num<8> order_closing_date;        // 532 zeros while the order is open
    Num<10> loaded_order;             // 540
    Text<16> item;                    // 550
    Text<4> order_data;               // 566
    Text<1> order_data_2;             // 570
    Text<55> item_description;        // 571
    Num<2, 2> item_data;              // 626
    Num<8, 3> to_manufacture;         // 630
    Num<8, 3> manufactured;           // 641
    Num<8, 3> to_book;                // 652 to manufacture less manufactured, shown only
    Text<2> qualification;            // 663
    Text<20> operation_description;   // 665
    Num<5> operation;                 // 685
    Text<15> subcentre;               // 690
    Text<15> loaded_subcentre;        // 705
    Text<20> subcentre_description;   // 720
    Text<15> operator_id;             // 740
    Text<3> activity;                 // 755
    Text<1> activity_status;          // 758
    Text<1> activity_order;           // 759 "S" an order is required, "N" none allowed
    Text<1> activity_item;            // 760
    Text<1> activity_costed;          // 761
    Text<17> activity_text;           // 762
    Num<8, 3> quantity;               // 779
    Num<8, 3> loaded_quantity;        // 790
    Num<8, 3> booked_on_operation;    // 801
    Text<1> booking_flag;             // 812
    Num<1> shift;                     // 813

    bool new_booking() const { return mode.view() == "I"; }
    bool booking_read() const { return mode.view() == "A"; }
    bool by_resource() const { return kind.view() == "R"; }
    bool by_work_group() const { return kind.view() == "G"; }
    // "N": a booking takes open orders only (CHK00033 "4"); "S": any
    // order is read, and a new booking refuses a closed one.
    bool open_orders_only() const { return closed_order_rule.view() == "N"; }
    bool new_booking_refuses_closed_order() const { return closed_order_rule.view() == "S"; }
    bool checks_order_start() const { return order_start_check.view() == "N"; }
    bool checks_date_with_time() const { return date_time_check.view() == "N"; }
    bool enforces_p_orders() const { return enforce_p.view() == "S"; }
    bool enforces_s_orders() const { return enforce_s.view() == "S"; }
    bool p_order() const { return order_kind == "P"; }
    bool s_order() const { return order_kind == "S"; }
    bool order_closed() const { return order_closing_date.view() != "00000000"; }
    bool activity_requires_order() const { return activity_order.view() == "S"; }
    bool activity_refuses_order() const { return activity_order.view() == "N"; }
    bool has_operation() const { return operation.view() != "00000"; }
    bool has_quantity() const { return quantity.view() != "00000000000"; }
    bool no_shift() const { return shift.view() == "0"; }
};
static_assert(sizeof(Prdp0001Block) == 814);
static_assert(offsetof(Prdp0001Block, mode) == 140);
static_assert(offsetof(Prdp0001Block, result) == 165);
static_assert(offsetof(Prdp0001Block, option_2) == 171);
static_assert(offsetof(Prdp0001Block, flags) == 177);
static_assert(offsetof(Prdp0001Block, kind) == 206);
static_assert(offsetof(Prdp0001Block, closing_date) == 207);
static_assert(offsetof(Prdp0001Block, enforce_p) == 216);
static_assert(offsetof(Prdp0001Block, resource) == 221);
static_assert(offsetof(Prdp0001Block, work_group) == 337);
static_assert(offsetof(Prdp0001Block, group_value) == 447);
static_assert(offsetof(Prdp0001Block, start_date) == 457);
static_assert(offsetof(Prdp0001Block, end_time_typed) == 499);
static_assert(offsetof(Prdp0001Block, order) == 513);
static_assert(offsetof(Prdp0001Block, item) == 550);
static_assert(offsetof(Prdp0001Block, item_data) == 626);
static_assert(offsetof(Prdp0001Block, to_book) == 652);
static_assert(offsetof(Prdp0001Block, qualification) == 663);
static_assert(offsetof(Prdp0001Block, operation) == 685);
static_assert(offsetof(Prdp0001Block, subcentre_description) == 720);
static_assert(offsetof(Prdp0001Block, activity) == 755);
static_assert(offsetof(Prdp0001Block, activity_text) == 762);
static_assert(offsetof(Prdp0001Block, quantity) == 779);
static_assert(offsetof(Prdp0001Block, booking_flag) == 812);
static_assert(offsetof(Prdp0001Block, shift) == 813);

inline constexpr frame::FrameSpec kPrdp0001Spec{
    .program_id = "PRDP0001",
    .version = "01.06",
    .version_date = "11/05/21",
    .screenset = "PGMS\\PRD\\PRDP0001",
    .data_version = 1,
    .block_size = sizeof(Prdp0001Block),
    .head_offset = 0,
    .mode_offset = offsetof(Prdp0001Block, mode),
    .letter_offset = offsetof(Prdp0001Block, letter),
    .result_offset = offsetof(Prdp0001Block, result),
    .letters = "RHACPBTDOE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::operation_alone,
    .any_read_restarts = true,
    .flags_offset = offsetof(Prdp0001Block, flags),
    .flags_count = 29,
};
inline constexpr std::string_view kPrdp0001Path = routines::PRDP0001;

}  // namespace erp::prd
