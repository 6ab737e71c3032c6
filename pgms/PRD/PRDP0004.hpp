// PRDP0004 qualification revision dates: its data block (371 bytes).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/PRD/PRDP0004.hpp"
#include "runtime/fields/field.hpp"

namespace erp::prd {

struct Prdp0004Block : RecordBytes<Prdp0004Block> {
    frame::ScreenHead head;          //   0
    Text<10> screen_bytes;           // 130
    Text<1> mode;                    // 140 " " nothing read, "I" not held, "A" held, "E" remove, "F" end
    Text<1> letter;                  // 141
    Text<18> event;                  // 142
    Num<5> screen_number;            // 160
    Num<5> result;                   // 165
    Text<1> screen_byte;             // 170
    Text<1> option_1;                // 171 the options dialog's two flags
    Text<1> option_2;                // 172
    Text<1> screen_byte_2;           // 173
    Num<2> screen_count;             // 174
    Text<1> flags[9];                // 176 field flags
    Text<1> start_mode;              // 185 START-MODE as received
    Text<15> machine;                // 186
    Text<80> description;            // 201
    Text<2> qualification;           // 281
    Text<80> qualification_text;     // 283
    Num<8> revision_date;            // 363 day, month, year; zeros when not held
};
static_assert(sizeof(Prdp0004Block) == 371);
static_assert(offsetof(Prdp0004Block, mode) == 140);
static_assert(offsetof(Prdp0004Block, result) == 165);
static_assert(offsetof(Prdp0004Block, flags) == 176);
static_assert(offsetof(Prdp0004Block, machine) == 186);
static_assert(offsetof(Prdp0004Block, qualification) == 281);
static_assert(offsetof(Prdp0004Block, revision_date) == 363);

inline constexpr frame::FrameSpec kPrdp0004Spec{
    .program_id = "PRDP0004",
    .version = "01.02",
    .version_date = "20/05/21",
    .screenset = "PGMS\\PRD\\PRDP0004",
    .data_version = 1,
    .block_size = sizeof(Prdp0004Block),
    .head_offset = 0,
    .mode_offset = offsetof(Prdp0004Block, mode),
    .letter_offset = offsetof(Prdp0004Block, letter),
    .result_offset = offsetof(Prdp0004Block, result),
    .start_mode_offset = offsetof(Prdp0004Block, start_mode),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::none,
    .wait_form = frame::WaitForm::with_help,
    .any_read_restarts = true,
    .flags_offset = offsetof(Prdp0004Block, flags),
    .flags_count = 9,
};
inline constexpr std::string_view kPrdp0004Path = routines::PRDP0004;

}  // namespace erp::prd
