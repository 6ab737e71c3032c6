// MTLP0004, the inventory adjustment of an item's stock positions: its data
// block.
//
// The block (19,056 bytes) holds the frame's head, the unit's switches and
// default documents, the item, the edit fields of one position (location
// with its flags and limits, lot, project, limit date, current and new
// quantity, the movement's date, time and quantity), the observation text,
// and the list of the item's positions the reader MTLV0004 fills
// (POSITION-TABLE, 100 rows of 131).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/MTL/stock_rows.hpp"
#include "pgms/MTL/MTLP0013.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/MTL/MTLP0004.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::size_t kMtlp0004BlockSize = 19056;
inline constexpr std::size_t kObservationWidth = 5445;

struct Mtlp0004Block : RecordBytes<Mtlp0004Block> {
    frame::ScreenHead head;            //     0 help number at 64
    Text<10> screen_fields;            //   130
    Text<1> mode;                      //   140 "I" new, "A" changed, "E" removed position
    Text<1> letter;                    //   141
    Text<18> event;                    //   142
    Num<5> screen_number;              //   160
    Num<5> result;                     //   165
    Text<1> option_code_1;             //   170
    Text<1> screen_byte;               //   171
    Text<1> option_code_2;             //   172 also the text window's confirmation
    Text<4> screen_bytes;              //   173
    Text<1> form_flags[19];            //   177
    Text<1> screen_byte_2;             //   196
    Text<1> item_type_a;               //   197
    Text<1> observation_flag;          //   198 "S" the save asks for a text
    Text<1> dest_check_flag;           //   199
    Text<1> dest_user_check_flag;      //   200
    Text<1> orig_user_check_flag;      //   201
    Text<1> lot_date_parameter;        //   202
    Text<5> entry_doc;                 //   203
    Text<1> entry_doc_flag;            //   208
    Text<5> exit_doc;                  //   209
    Text<1> exit_doc_flag;             //   214
    Text<15> default_application;      //   215
    Text<1> application_flag;          //   230
    Text<16> item_code;                //   231
    Text<55> item_description;         //   247
    Text<4> item_unit;                 //   302
    Text<1> item_flag;                 //   306
    Text<1> item_type_b;               //   307
    Num<8, 3> item_available_qty;      //   308
    Text<10> location;                 //   319
    Text<1> consumption_block;         //   329 "S" blocked for consumption
    Text<1> location_use;              //   330 "E" shipping
    LocationAttrs location_attrs;      //   331 the controls, then the three limits at 344
    Text<1> location_status;           //   377 "D" deactivated
    Text<15> lot;                      //   378
    Text<50> project;                  //   393
    Num<8> lot_limit_date;             //   443
    Num<8, 3> current_quantity;        //   451
    Num<8> movement_date;              //   462 DDMMYYYY
    Num<10> movement_time;             //   470
    SNum<8, 3> movement_quantity;      //   480
    Num<8, 3> new_quantity;            //   491
    Text<kObservationWidth> observation_text;  //   502
    Num<3> selected_row;               //  5947
    Text<3> screen_text3;              //  5950
    Num<3> row_count;                  //  5953
    AdjustmentRow positions[kPositionRows];  //  5956

    bool new_position() const { return mode.view() == "I"; }
    bool position_changed() const { return mode.view() == "A"; }
    bool position_removed() const { return mode.view() == "E"; }
    bool asks_observation() const { return observation_flag.view() == "S"; }
    bool observation_confirmed() const { return option_code_2.view() == "S"; }
    bool checks_destination() const { return dest_check_flag.view() == "S"; }
    bool checks_destination_user() const { return dest_user_check_flag.view() == "S"; }
    bool checks_origin_user() const { return orig_user_check_flag.view() == "S"; }
    // The default application selects the consumption check and the exit
    // document is one of consumption ("C").
    bool consumption_checked() const { return application_flag.view() == "S" && exit_doc_flag.view() == "C"; }
    bool blocked_for_consumption() const { return consumption_block.view() == "S"; }
    bool shipping_location() const { return location_use.view() == "E"; }
    bool location_deactivated() const { return location_status.view() == "D"; }
};
static_assert(sizeof(Mtlp0004Block) == kMtlp0004BlockSize);
static_assert(offsetof(Mtlp0004Block, head.help_number) == 64);
static_assert(offsetof(Mtlp0004Block, mode) == 140);
static_assert(offsetof(Mtlp0004Block, letter) == 141);
static_assert(offsetof(Mtlp0004Block, event) == 142);
static_assert(offsetof(Mtlp0004Block, result) == 165);
static_assert(offsetof(Mtlp0004Block, option_code_1) == 170);
static_assert(offsetof(Mtlp0004Block, option_code_2) == 172);
static_assert(offsetof(Mtlp0004Block, form_flags) == 177);
static_assert(offsetof(Mtlp0004Block, item_type_a) == 197);
static_assert(offsetof(Mtlp0004Block, observation_flag) == 198);
static_assert(offsetof(Mtlp0004Block, lot_date_parameter) == 202);
static_assert(offsetof(Mtlp0004Block, entry_doc) == 203);
static_assert(offsetof(Mtlp0004Block, exit_doc_flag) == 214);
static_assert(offsetof(Mtlp0004Block, default_application) == 215);
static_assert(offsetof(Mtlp0004Block, application_flag) == 230);
static_assert(offsetof(Mtlp0004Block, item_code) == 231);
static_assert(offsetof(Mtlp0004Block, item_description) == 247);
static_assert(offsetof(Mtlp0004Block, item_unit) == 302);
static_assert(offsetof(Mtlp0004Block, item_flag) == 306);
static_assert(offsetof(Mtlp0004Block, item_type_b) == 307);
static_assert(offsetof(Mtlp0004Block, item_available_qty) == 308);
static_assert(offsetof(Mtlp0004Block, location) == 319);
static_assert(offsetof(Mtlp0004Block, location_attrs) == 331);
static_assert(offsetof(Mtlp0004Block, location_attrs) + offsetof(LocationAttrs, limits) == 344);
static_assert(offsetof(Mtlp0004Block, location_status) == 377);
static_assert(offsetof(Mtlp0004Block, lot) == 378);
static_assert(offsetof(Mtlp0004Block, project) == 393);
static_assert(offsetof(Mtlp0004Block, lot_limit_date) == 443);
static_assert(offsetof(Mtlp0004Block, current_quantity) == 451);
static_assert(offsetof(Mtlp0004Block, movement_date) == 462);
static_assert(offsetof(Mtlp0004Block, movement_time) == 470);
static_assert(offsetof(Mtlp0004Block, movement_quantity) == 480);
static_assert(offsetof(Mtlp0004Block, new_quantity) == 491);
static_assert(offsetof(Mtlp0004Block, observation_text) == 502);
static_assert(offsetof(Mtlp0004Block, selected_row) == 5947);
static_assert(offsetof(Mtlp0004Block, row_count) == 5953);
static_assert(offsetof(Mtlp0004Block, positions) == 5956);

inline constexpr frame::FrameSpec kMtlp0004Spec{
    .program_id = "MTLP0004",
    .version = "01.12",
    .version_date = "01/09/10",
    .screenset = "PGMS\\MTL\\MTLP0004",
    .data_version = 1,
    .block_size = sizeof(Mtlp0004Block),
    .head_offset = 0,
    .mode_offset = offsetof(Mtlp0004Block, mode),
    .letter_offset = offsetof(Mtlp0004Block, letter),
    .result_offset = offsetof(Mtlp0004Block, result),
    .letters = "RHACPBTDOE",
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = false,
};
inline constexpr std::string_view kMtlp0004Path = routines::MTLP0004;

}  // namespace erp::mtl
