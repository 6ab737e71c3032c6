// MTLP0001, the reversal of stock transactions: its data block.
//
// The block (44,663 bytes) holds the frame's head, the item and the date
// limit, the transaction chosen, the list of the item's transactions the
// reader MTLV0001 fills (TRANSACTION-TABLE, 100 rows), the reversal form
// and the two document lists.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/MTL/stock_rows.hpp"
#include "pgms/MTL/MTLP0013.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/MTL/MTLP0001.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::size_t kMtlp0001BlockSize = 44663;
inline constexpr std::size_t kTransactionRows = 100;

struct Mtlp0001Block : RecordBytes<Mtlp0001Block> {
    frame::ScreenHead head;          //     0
    Text<10> screen_fields;          //   130
    Text<1> mode;                    //   140
    Text<1> screen_byte;             //   141
    Text<1> letter;                  //   142
    Text<18> event;                  //   143
    Num<5> screen_number;            //   161
    Num<5> result;                   //   166
    Text<1> option_code_1;           //   171
    Text<1> screen_byte_2;           //   172
    Text<1> option_code_2;           //   173
    Num<4> screen_number_4;          //   174
    Text<1> field_flags_1[9];        //   178
    Text<1> field_flags_2[9];        //   187
    Text<1> reversal_option;         //   196
    Text<1> setting_1;               //   197
    Text<1> setting_2;               //   198
    Text<1> setting_3;               //   199
    Text<1> unit_flag_89;            //   200
    Num<8> closing_date;             //   201 DDMMYYYY
    Text<1> not_used;                //   209
    Text<1> unit_flags[4];           //   210 positions 1-4 of UNIT-RECORD-99
    Text<1> unit_flag_83;            //   214
    Text<16> item_code;              //   215
    Text<55> item_description;       //   231
    Text<1> item_flag;               //   286
    Text<4> item_unit;               //   287
    Text<2> item_attr_2;             //   291
    Num<8, 3> item_available_qty;    //   293
    Num<8> date_limit;               //   304 DDMMYYYY
    TransactionFields selected;      //   312
    Num<10> listing_number;          //   737
    Num<3> selected_row;             //   747
    Num<3> row_count;                //   750
    TransactionRow rows[kTransactionRows];  //   753
    Text<5> document_code;                  // 43353
    Text<10> document_number;               // 43358
    Text<1> document_sign;                  // 43368
    Text<1> document_statistics;            // 43369
    Text<10> location_code;                 // 43370
    Text<20> location_text_1;               // 43380
    Text<20> location_text_2;               // 43400
    LocationAttrs location_controls;        // 43420
    Text<15> lot;                           // 43466
    Text<50> project_code;                  // 43481
    Num<8> reversal_date;                   // 43531 DDMMYYYY
    Num<10> reversal_time;                  // 43539
    Num<8> limit_date;                      // 43549
    Num<8, 3> location_qty;                 // 43557
    SNum<8, 3> reversal_qty;                // 43568
    Num<2> exit_doc_count;                  // 43579
    Num<2> entry_doc_count;                 // 43581
    Text<540> exit_doc_list;                // 43583
    Text<540> entry_doc_list;               // 44123

    bool checks_destination() const { return unit_flags[0].view() == "S"; }
    bool checks_destination_user() const { return unit_flags[2].view() == "S"; }
    bool checks_origin_user() const { return unit_flags[3].view() == "S"; }
    bool checks_projects() const { return unit_flag_83.view() == "S"; }
    bool consumption_document() const { return document_statistics.view() == "C"; }
};
static_assert(sizeof(Mtlp0001Block) == kMtlp0001BlockSize);
static_assert(offsetof(Mtlp0001Block, result) == 166);
static_assert(offsetof(Mtlp0001Block, option_code_2) == 173);
static_assert(offsetof(Mtlp0001Block, item_code) == 215);
static_assert(offsetof(Mtlp0001Block, selected) == 312);
static_assert(offsetof(Mtlp0001Block, rows) == 753);
static_assert(offsetof(Mtlp0001Block, document_code) == 43353);
static_assert(offsetof(Mtlp0001Block, reversal_qty) == 43568);
static_assert(offsetof(Mtlp0001Block, entry_doc_list) == 44123);

inline constexpr frame::FrameSpec kMtlp0001Spec{
    .program_id = "MTLP0001",
    .version = "01.09",
    .version_date = "19/05/10",
    .screenset = "PGMS\\MTL\\MTLP0001",
    .data_version = 1,
    .block_size = sizeof(Mtlp0001Block),
    .head_offset = 0,
    .mode_offset = offsetof(Mtlp0001Block, mode),
    .letter_offset = offsetof(Mtlp0001Block, letter),
    .result_offset = offsetof(Mtlp0001Block, result),
    .letters = "RHAICPBTDOE",
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = false,
};
inline constexpr std::string_view kMtlp0001Path = routines::MTLP0001;

}  // namespace erp::mtl
