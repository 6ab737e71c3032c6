// MTLP0012, the transfer of stock between project codes: its data block.
//
// The block (14,556 bytes) holds the frame's head, the item, the list of
// the item's stock positions the reader MTLV0012 fills (POSITION-TABLE, 100
// rows), the transfer form (exit side, entry side, date, time and
// quantity) and the two document lists.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/MTL/stock_rows.hpp"
#include "pgms/MTL/MTLP0013.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/MTL/MTLP0012.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::size_t kMtlp0012BlockSize = 14556;

// The transfer form (428 bytes): exit side, entry side, date, time and
// quantity.
struct ProjectTransferForm {
    Text<15> default_application;
    Num<8, 3> orig_quantity;
    Text<10> orig_location;
    Text<20> orig_location_text_1;
    Text<20> orig_location_text_2;
    Text<15> orig_lot;
    Text<5> doc_lookup_code;
    Text<5> exit_doc;
    Text<1> exit_doc_flag;
    Text<10> exit_doc_number;
    Text<15> orig_application;
    Text<50> orig_project;
    Num<8, 3> orig_qty_2;
    Text<10> dest_location;
    Text<20> dest_location_text_1;
    Text<20> dest_location_text_2;
    LocationAttrs dest_location_attrs;
    Text<15> dest_lot;
    Text<5> entry_doc;
    Text<1> entry_doc_flag;
    Text<10> entry_doc_number;
    Text<15> dest_application;
    Text<50> dest_project;
    Num<8> transfer_date;  // DDMMYYYY
    Num<10> transfer_time;
    Num<8> limit_date;
    Num<8, 3> location_qty;
    SNum<8, 3> transfer_qty;
};
static_assert(sizeof(ProjectTransferForm) == 428);

struct Mtlp0012Block : RecordBytes<Mtlp0012Block> {
    frame::ScreenHead head;            //     0
    Text<10> screen_fields;            //   130
    Text<1> mode;                      //   140 "I" and "P" post, "F" ends
    Text<1> screen_byte;               //   141
    Text<1> letter;                    //   142
    Text<18> event;                    //   143
    Num<5> screen_number;              //   161
    Num<5> result;                     //   166
    Text<1> option_code_1;             //   171
    Text<1> option_code_2;             //   172
    Text<1> grid_state;                //   173
    Num<7> screen_number_7;            //   174
    Text<1> item_window_flags[9];      //   181
    Text<1> form_flags[19];            //   190
    Text<1> kept_option_1;             //   209
    Text<1> kept_option_2;             //   210 handed to the post
    Text<1> unit_flag_89;              //   211
    Text<1> dest_check_flag;           //   212
    Text<1> dest_user_check_flag;      //   213
    Text<1> orig_user_check_flag;      //   214
    Text<1> unit_flag_82;              //   215
    Text<1> transfer_option;           //   216
    Text<5> exit_doc_default;          //   217
    Text<1> exit_doc_default_flag;     //   222
    Text<5> entry_doc_default;         //   223
    Text<1> entry_doc_default_flag;    //   228
    Text<16> item_code;                //   229
    Text<55> item_description;         //   245
    Text<1> item_flag;                 //   300
    Text<4> item_unit;                 //   301
    Text<10> item_default_location;    //   305
    Text<2> item_attr_2;               //   315
    Num<8, 3> item_available_qty;      //   317
    Num<10> listing_number;            //   328
    Num<3> selected_row;               //   338
    Num<3> row_count;                  //   341
    ProjectPositionRow positions[kPositionRows];  //   344
    ProjectTransferForm form;                     // 13044
    Num<2> exit_doc_count;                        // 13472
    Num<2> entry_doc_count;                       // 13474
    Text<540> exit_doc_list;                      // 13476
    Text<540> entry_doc_list;                     // 14016
};
static_assert(sizeof(Mtlp0012Block) == kMtlp0012BlockSize);
static_assert(offsetof(Mtlp0012Block, mode) == 140);
static_assert(offsetof(Mtlp0012Block, letter) == 142);
static_assert(offsetof(Mtlp0012Block, result) == 166);
static_assert(offsetof(Mtlp0012Block, grid_state) == 173);
static_assert(offsetof(Mtlp0012Block, item_code) == 229);
static_assert(offsetof(Mtlp0012Block, positions) == 344);
static_assert(offsetof(Mtlp0012Block, form) == 13044);
static_assert(offsetof(Mtlp0012Block, exit_doc_list) == 13476);

inline constexpr frame::FrameSpec kMtlp0012Spec{
    .program_id = "MTLP0012",
    .version = "01.11",
    .version_date = "19/05/10",
    .screenset = "PGMS\\MTL\\MTLP0012",
    .data_version = 1,
    .block_size = sizeof(Mtlp0012Block),
    .head_offset = 0,
    .mode_offset = offsetof(Mtlp0012Block, mode),
    .letter_offset = offsetof(Mtlp0012Block, letter),
    .result_offset = offsetof(Mtlp0012Block, result),
    .letters = "RHAICPBTDOE",
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = false,
};
inline constexpr std::string_view kMtlp0012Path = routines::MTLP0012;

}  // namespace erp::mtl
