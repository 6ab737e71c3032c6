// MTLP0013, the transfer of stock between locations: its data block.
//
// The block (19,602 bytes) holds the frame's head, the list's filters, the
// list of stock positions the reader MTLV0013 fills (POSITION-TABLE, 100
// rows), the transfer form (exit side, entry side, date, time and
// quantity) and the two document lists.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/MTL/stock_rows.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/MTL/MTLP0013.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::size_t kMtlp0013BlockSize = 19602;
inline constexpr std::size_t kPositionRows = 100;

// What CHK00209 and CHK00058 share of a location: its controls and its
// three capacity limits.
struct LocationAttrs {
    Text<1> control_1;
    Text<1> control_2;
    Num<5> number_1;
    Text<1> control_3;
    Num<5> number_2;
    Num<8, 3> limits[3];
};
static_assert(sizeof(LocationAttrs) == 46);

// The transfer form (610 bytes): exit side, entry side, date, time and
// quantity.
struct TransferForm {
    Text<16> orig_item;
    Text<55> orig_item_description;
    Text<1> orig_item_flag;
    Text<4> orig_unit;
    Text<2> orig_attr_2;
    Text<10> orig_dest_location;
    Num<8, 3> orig_available_qty;
    Num<8, 3> orig_quantity;
    Num<8> orig_date;
    Text<10> orig_location;
    Text<20> orig_location_text_1;
    Text<20> orig_location_text_2;
    Text<15> orig_lot;
    Text<5> doc_lookup_code;
    Text<1> screen_only;
    Text<5> exit_doc;
    Text<1> exit_doc_flag;
    Text<10> exit_doc_number;
    Text<15> orig_application;
    Text<1> orig_application_flag;
    Text<50> orig_project;
    Text<16> dest_item;
    Text<55> dest_item_description;
    Text<1> dest_item_flag;
    Text<4> dest_unit;
    Text<2> dest_item_attr_2;
    Text<10> dest_item_location;
    Num<8, 3> dest_available_qty;
    Num<8, 3> dest_location_qty;
    Num<8> limit_date;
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
    Num<8> transfer_date;   // DDMMYYYY
    Num<10> transfer_time;
    SNum<8, 3> transfer_qty;

    // The exit's application selects the consumption check and its document
    // is one of consumption ("C").
    bool consumption_checked() const {
        return orig_application_flag.view() == "S" && exit_doc_flag.view() == "C";
    }
};
static_assert(sizeof(TransferForm) == 610);

struct Mtlp0013Block : RecordBytes<Mtlp0013Block> {
    frame::ScreenHead head;          //     0
    Text<10> screen_fields;          //   130
    Text<1> mode;                    //   140 "I" and "P" post, "F" ends
    Text<1> screen_byte;             //   141
    Text<1> after_save_flag;         //   142 "X": the list is emptied after a save
    Text<1> letter;                  //   143
    Text<18> event;                  //   144
    Num<5> screen_number;            //   162
    Num<5> result;                   //   167
    Text<1> option_code_1;           //   172
    Text<1> option_code_2;           //   173
    Text<1> grid_state;              //   174
    Num<8> screen_date;              //   175
    Text<1> item_window_flags[9];    //   183
    Text<1> second_window_flags[9];  //   192
    Text<1> form_flags[19];          //   201
    Text<1> item_check_code_1;       //   220
    Text<1> item_check_code_2;       //   221
    Text<1> kept_option_1;           //   222 handed to the reader
    Text<1> kept_option_2;           //   223
    Text<1> kept_option_3;           //   224 handed to the post
    Text<1> unit_flag_89;            //   225
    Text<1> dest_check_flag;         //   226
    Text<1> dest_user_check_flag;    //   227
    Text<1> orig_user_check_flag;    //   228
    Text<1> unit_flag_93;            //   229
    Text<1> unit_flag_83;            //   230
    Text<1> transfer_option;         //   231
    Text<1> lot_check_flag;          //   232
    Text<14> screen_text14;          //   233
    Text<1> location_pattern_flag;   //   247
    Text<5> exit_doc_default;        //   248
    Text<1> exit_doc_default_flag;   //   253
    Text<5> entry_doc_default;       //   254
    Text<1> entry_doc_default_flag;  //   259
    Text<15> default_application;    //   260
    Text<16> item_lookup_code;       //   275
    Text<16> item_code;              //   291 the list's item filter
    Text<16> list_resume_item;       //   307
    Text<55> item_description;       //   323
    Text<1> item_flag;               //   378
    Text<4> item_unit;               //   379
    Text<10> screen_text10;          //   383
    Text<2> item_attr_2;             //   393
    Num<8, 3> item_available_qty;    //   395
    Text<10> location_lookup_code;   //   406
    Text<10> location;               //   416 the list's location filter ("%", "_")
    Text<20> screen_text20;          //   426
    Text<20> location_text_1;        //   446
    Text<20> location_lookup_text;   //   466
    Text<20> location_text_2;        //   486
    Num<10> listing_number;          //   506
    Num<3> selected_row;             //   516
    Num<3> row_count;                //   519
    PositionRow positions[kPositionRows];  //   522
    Text<15> application_lookup_code;     // 17822
    TransferForm form;                    // 17837
    Text<55> lookup_item_description;     // 18447
    Text<4> lookup_item_unit;             // 18502
    Text<1> lookup_item_flag;             // 18506
    Text<11> screen_text11;               // 18507
    Num<2> exit_doc_count;                // 18518
    Num<2> entry_doc_count;               // 18520
    Text<540> exit_doc_list;              // 18522
    Text<540> entry_doc_list;             // 19062

    bool checks_projects() const { return unit_flag_83.view() == "S"; }
    bool empties_list_after_save() const { return after_save_flag.view() == "X"; }
};
static_assert(sizeof(Mtlp0013Block) == kMtlp0013BlockSize);
static_assert(offsetof(Mtlp0013Block, mode) == 140);
static_assert(offsetof(Mtlp0013Block, letter) == 143);
static_assert(offsetof(Mtlp0013Block, result) == 167);
static_assert(offsetof(Mtlp0013Block, grid_state) == 174);
static_assert(offsetof(Mtlp0013Block, location_pattern_flag) == 247);
static_assert(offsetof(Mtlp0013Block, positions) == 522);
static_assert(offsetof(Mtlp0013Block, form) == 17837);
static_assert(offsetof(Mtlp0013Block, exit_doc_list) == 18522);

inline constexpr frame::FrameSpec kMtlp0013Spec{
    .program_id = "MTLP0013",
    .version = "01.13",
    .version_date = "19/05/10",
    .screenset = "PGMS\\MTL\\MTLP0013",
    .data_version = 1,
    .block_size = sizeof(Mtlp0013Block),
    .head_offset = 0,
    .mode_offset = offsetof(Mtlp0013Block, mode),
    .letter_offset = offsetof(Mtlp0013Block, letter),
    .result_offset = offsetof(Mtlp0013Block, result),
    .letters = "RHAICPBTDOE",
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = false,
};
inline constexpr std::string_view kMtlp0013Path = routines::MTLP0013;

}  // namespace erp::mtl
