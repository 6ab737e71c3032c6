// PRDP0005 machine qualifications: its data block (16,895 bytes).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/PRD/qualification_lists.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/PRD/PRDP0005.hpp"
#include "runtime/fields/field.hpp"

namespace erp::prd {

struct Prdp0005Block : RecordBytes<Prdp0005Block> {
    frame::ScreenHead head;              //     0
    Text<10> screen_bytes;               //   130
    Text<1> letter;                      //   140
    Text<18> event;                      //   141
    Num<5> screen_number;                //   159
    Num<5> result;                       //   164
    Text<1> screen_byte;                 //   169
    Text<1> option_1;                    //   170 the options dialog's two flags
    Text<1> option_2;                    //   171
    Text<1> screen_byte_2;               //   172
    Text<1> mode;                        //   173 "F" end
    Num<2> screen_count;                 //   174
    Text<1> flags[9];                    //   176 field flags
    Text<1> start_mode;                  //   185 START-MODE as received
    Num<4> available_row;                //   186 the screen's chosen row of each list
    Num<2> unused;                       //   190
    Num<4> held_row;                     //   192
    Text<15> machine;                    //   196
    Text<80> description;                //   211
    Text<2> qualification;               //   291 working field of the save
    Text<80> filter;                     //   293 description filter of the available list
    Num<3> available_count;              //   373
    AvailableQualifications available;   //   376
    Num<2> held_count;                   //  8676
    HeldQualifications held;             //  8678
};
static_assert(sizeof(Prdp0005Block) == 16895);
static_assert(offsetof(Prdp0005Block, letter) == 140);
static_assert(offsetof(Prdp0005Block, result) == 164);
static_assert(offsetof(Prdp0005Block, mode) == 173);
static_assert(offsetof(Prdp0005Block, flags) == 176);
static_assert(offsetof(Prdp0005Block, machine) == 196);
static_assert(offsetof(Prdp0005Block, filter) == 293);
static_assert(offsetof(Prdp0005Block, available) == 376);
static_assert(offsetof(Prdp0005Block, held_count) == 8676);
static_assert(offsetof(Prdp0005Block, held) == 8678);

inline constexpr frame::FrameSpec kPrdp0005Spec{
    .program_id = "PRDP0005",
    .version = "01.00",
    .version_date = "04/05/21",
    .screenset = "PGMS\\PRD\\PRDP0005",
    .data_version = 1,
    .block_size = sizeof(Prdp0005Block),
    .head_offset = 0,
    .mode_offset = offsetof(Prdp0005Block, mode),
    .letter_offset = offsetof(Prdp0005Block, letter),
    .result_offset = offsetof(Prdp0005Block, result),
    .start_mode_offset = offsetof(Prdp0005Block, start_mode),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::none,
    .wait_form = frame::WaitForm::with_help,
    .any_read_restarts = true,
    .flags_offset = offsetof(Prdp0005Block, flags),
    .flags_count = 9,
};
inline constexpr std::string_view kPrdp0005Path = routines::PRDP0005;

}  // namespace erp::prd
