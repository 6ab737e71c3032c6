// GENP0007 planning and production parameters: its data block (3,135
// bytes) and the 124-character parameters record, with the map between the
// record's options and the screen's check boxes.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/GEN/GENP0007.hpp"
#include "runtime/fields/field.hpp"

namespace erp::gen {

// The record CHK00142 reads and DA064N01 and DA064C01 write.
struct PlanningParameters : RecordBytes<PlanningParameters> {
    Text<5> codes_a[8];        //   0 RMP, RME, RMR, RMD, OP, OPE, TRN-E, TRN-S
    Text<15> item;             //  40 application item
    Text<8> requisitioner;     //  55
    Text<4> unit_from;         //  63 unit of measure, origin
    Text<4> unit_to;           //  67 unit of measure, destination
    Text<5> codes_b[2];        //  71 TRCP-E, TRCP-S
    Text<1> options_a[12];     //  81 options 1 to 12, "S" or "N"
    Text<8> forms[3];          //  93 pre-printed forms MSV, OP, RM
    Text<1> options_b[3];      // 117 options 13 to 15
    Text<2> options_18_19;     // 120 kept as they are; "NN" for a new record
    Text<1> options_c[2];      // 122 options 16 and 17
};
static_assert(sizeof(PlanningParameters) == 124);
static_assert(offsetof(PlanningParameters, item) == 40);
static_assert(offsetof(PlanningParameters, requisitioner) == 55);
static_assert(offsetof(PlanningParameters, unit_from) == 63);
static_assert(offsetof(PlanningParameters, unit_to) == 67);
static_assert(offsetof(PlanningParameters, codes_b) == 71);
static_assert(offsetof(PlanningParameters, options_a) == 81);
static_assert(offsetof(PlanningParameters, forms) == 93);
static_assert(offsetof(PlanningParameters, options_b) == 117);
static_assert(offsetof(PlanningParameters, options_18_19) == 120);
static_assert(offsetof(PlanningParameters, options_c) == 122);

// Record position of an option and the check box (1 to 17) that shows it.
struct BoxOfOption {
    std::size_t position;
    int box;
};
inline constexpr BoxOfOption kBoxMap[] = {
    {81, 11}, {82, 12}, {83, 1},  {84, 2},  {85, 3},   {86, 6},   {87, 7},   {88, 8}, {89, 9},
    {90, 13}, {91, 14}, {92, 10}, {117, 15}, {118, 4}, {119, 5}, {122, 16}, {123, 17},
};

struct Genp0007Block : RecordBytes<Genp0007Block> {
    frame::ScreenHead head;      //    0
    Text<10> screen_bytes;       //  130
    Text<1> mode;                //  140 " ", "I" new record, "A" read, "F" end
    Text<1> letter;              //  141
    Text<18> event;              //  142
    Num<5> screen_number;        //  160
    Num<5> result;               //  165
    Text<1> screen_byte;         //  170
    Text<1> operation;           //  171 the list fillers' operation, set by the screen
    Text<4> screen_bytes_2;      //  172
    Text<1> markers[19];         //  176 field markers
    Text<1> boxes[16];           //  195 check boxes 1 to 16, "1" or "0"
    Text<2> options_18_19;       //  211
    Text<1> box_17;              //  213
    Text<5> looked_up_code;      //  214 from LKPW0082
    Text<5> codes[10];           //  219 RMP, RME, RMR, RMD, OP, OPE, TRN-E, TRN-S, TRCP-E, TRCP-S
    Text<15> item;               //  269
    Text<4> looked_up_unit;      //  284 from LKPW0102
    Text<4> unit_from;           //  288
    Text<4> unit_to;             //  292
    Text<20> unit_text;          //  296 from CBXP0005
    Text<1> unit_flags[3];       //  316
    Num<8, 3> unit_factor;       //  319
    Text<8> forms[3];            //  330 MSV, OP, RM
    Text<8> requisitioner;       //  354
    Text<20> code_texts[10];     //  362 same order as the codes
    Text<80> screen_bytes_3;     //  562
    Num<2> list_counts[5];       //  642 RMD, RM, OP, transfer-in, transfer-out
    Text<300> rmd_list;          //  652
    Text<300> rm_list;           //  952 RMP, RME, RMR and OPE
    Text<300> op_list;           // 1252
    Text<540> transfer_in_list;  // 1552 TRN-E and TRCP-E
    Text<540> transfer_out_list; // 2092 TRN-S and TRCP-S
    Num<3> unit_count;           // 2632
    Text<500> unit_list;         // 2635
};
static_assert(sizeof(Genp0007Block) == 3135);
static_assert(offsetof(Genp0007Block, operation) == 171);
static_assert(offsetof(Genp0007Block, markers) == 176);
static_assert(offsetof(Genp0007Block, boxes) == 195);
static_assert(offsetof(Genp0007Block, box_17) == 213);
static_assert(offsetof(Genp0007Block, codes) == 219);
static_assert(offsetof(Genp0007Block, forms) == 330);
static_assert(offsetof(Genp0007Block, code_texts) == 362);
static_assert(offsetof(Genp0007Block, list_counts) == 642);
static_assert(offsetof(Genp0007Block, unit_list) == 2635);

// Record to boxes ("S" checked, anything else not) and back ("1" gives "S",
// anything else "N"), by kBoxMap.
void boxes_from_record(const PlanningParameters& record, Genp0007Block& block);
void boxes_to_record(const Genp0007Block& block, PlanningParameters& record);

inline constexpr frame::FrameSpec kGenp0007Spec{
    .program_id = "GENP0007",
    .version = "01.18",
    .version_date = "21/06/16",
    .screenset = "PGMS\\GEN\\GENP0007",
    .data_version = 1,
    .block_size = sizeof(Genp0007Block),
    .head_offset = 0,
    .mode_offset = offsetof(Genp0007Block, mode),
    .letter_offset = offsetof(Genp0007Block, letter),
    .result_offset = offsetof(Genp0007Block, result),
    .letters = "RHACPBTDE",
    .settings_store = frame::SettingsStore::none,
    .wait_form = frame::WaitForm::operation_alone,
    .flags_offset = offsetof(Genp0007Block, markers),
    .flags_count = 19,
};
inline constexpr std::string_view kGenp0007Path = routines::GENP0007;

}  // namespace erp::gen
