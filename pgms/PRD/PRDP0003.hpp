// PRDP0003 work-centre resources: its data block (24,674 bytes).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/PRD/resource_list.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/PRD/PRDP0003.hpp"
#include "runtime/fields/field.hpp"

namespace erp::prd {

struct Prdp0003Block : RecordBytes<Prdp0003Block> {
    frame::ScreenHead head;          //   0
    Text<10> screen_bytes;           // 130
    Text<1> mode;                    // 140 " " nothing read, "A" read, "I" add, "E" remove, "F" end
    Text<1> option_2;                // 141 the options dialog's flag handed second
    Text<1> letter;                  // 142
    Text<18> event;                  // 143
    Num<5> screen_number;            // 161
    Num<5> result;                   // 166
    Text<1> option_1;                // 171 the options dialog's flag handed first
    Text<1> screen_byte;             // 172
    Text<2> zeros;                   // 173 "00"
    Text<1> flags[9];                // 175 field flags
    Text<4> setting;                 // 184 kept in the settings, "1000" at first
    Text<15> work_centre;            // 188
    Text<20> work_centre_text;       // 203
    Text<15> subcentre;              // 223
    Text<20> subcentre_text;         // 238
    Text<1> subcentre_flag;          // 258
    Text<15> resource;               // 259
    Text<20> abbreviation;           // 274
    Text<80> description;            // 294
    Text<1> kind;                    // 374 "H" labour, "M" machine
    Text<7> kind_text;               // 375 "HOMEM", "MAQUINA" or blank
    Num<3, 2> yield;                 // 382
    Num<3> spare;                    // 387
    Num<3> selected;                 // 390 the row chosen, 1-199
    Num<3> count;                    // 393 rows in use
    ResourceList list;               // 396

    bool labour() const { return kind == "H"; }
    bool machine() const { return kind == "M"; }
};
static_assert(sizeof(Prdp0003Block) == 24674);
static_assert(offsetof(Prdp0003Block, result) == 166);
static_assert(offsetof(Prdp0003Block, option_1) == 171);
static_assert(offsetof(Prdp0003Block, flags) == 175);
static_assert(offsetof(Prdp0003Block, work_centre) == 188);
static_assert(offsetof(Prdp0003Block, resource) == 259);
static_assert(offsetof(Prdp0003Block, yield) == 382);
static_assert(offsetof(Prdp0003Block, count) == 393);
static_assert(offsetof(Prdp0003Block, list) == 396);

inline constexpr frame::FrameSpec kPrdp0003Spec{
    .program_id = "PRDP0003",
    .version = "01.02",
    .version_date = "24/06/05",
    .screenset = "PGMS\\PRD\\PRDP0003",
    .data_version = 1,
    .block_size = sizeof(Prdp0003Block),
    .head_offset = 0,
    .mode_offset = offsetof(Prdp0003Block, mode),
    .letter_offset = offsetof(Prdp0003Block, letter),
    .result_offset = offsetof(Prdp0003Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::operation_alone,
    .flags_offset = offsetof(Prdp0003Block, flags),
    .flags_count = 9,
};
inline constexpr std::string_view kPrdp0003Path = routines::PRDP0003;

}  // namespace erp::prd
