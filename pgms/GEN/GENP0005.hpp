// GENP0005 machine register: its data block (302 bytes).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/GEN/GENP0005.hpp"
#include "runtime/fields/field.hpp"

namespace erp::gen {

struct Genp0005Block : RecordBytes<Genp0005Block> {
    frame::ScreenHead head;  //   0
    Text<10> screen_bytes;   // 130
    Text<1> mode;            // 140 " " nothing read, "I" new, "A" read, "E" delete, "F" end
    Text<1> letter;          // 141
    Text<18> event;          // 142
    Num<5> screen_number;    // 160
    Num<5> result;           // 165
    Text<1> screen_byte;     // 170
    Text<1> option_1;        // 171 the options dialog's two flags
    Text<1> option_2;        // 172
    Num<2> screen_count;     // 173
    Text<1> flags[9];        // 175 field flags
    Text<15> machine;        // 184
    Text<80> description;    // 199
    Text<20> abbreviation;   // 279
    Text<1> status;          // 299
    Text<1> first_option;    // 300 kept in the settings
    Text<1> second_option;   // 301 "S" or "N", kept in the settings

    bool second_option_valid() const { return second_option == "S" || second_option == "N"; }
};
static_assert(sizeof(Genp0005Block) == 302);
static_assert(offsetof(Genp0005Block, mode) == 140);
static_assert(offsetof(Genp0005Block, result) == 165);
static_assert(offsetof(Genp0005Block, option_1) == 171);
static_assert(offsetof(Genp0005Block, flags) == 175);
static_assert(offsetof(Genp0005Block, machine) == 184);
static_assert(offsetof(Genp0005Block, description) == 199);
static_assert(offsetof(Genp0005Block, abbreviation) == 279);
static_assert(offsetof(Genp0005Block, status) == 299);

inline constexpr frame::FrameSpec kGenp0005Spec{
    .program_id = "GENP0005",
    .version = "01.01",
    .version_date = "11/05/21",
    .screenset = "PGMS\\GEN\\GENP0005",
    .data_version = 1,
    .block_size = sizeof(Genp0005Block),
    .head_offset = 0,
    .mode_offset = offsetof(Genp0005Block, mode),
    .letter_offset = offsetof(Genp0005Block, letter),
    .result_offset = offsetof(Genp0005Block, result),
    .letters = "RHACPBTDOE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::operation_alone,
    .any_read_restarts = true,
    .flags_offset = offsetof(Genp0005Block, flags),
    .flags_count = 9,
};
inline constexpr std::string_view kGenp0005Path = routines::GENP0005;

}  // namespace erp::gen
