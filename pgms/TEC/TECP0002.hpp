// TECP0002 operation-sheet revision and description screen: its data
// block (6,305 bytes) and frame values.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/TEC/TECP0002.hpp"
#include "runtime/fields/field.hpp"

namespace erp::tec {

inline constexpr std::size_t kDescriptionWidth = 5445;  // DESCRIPTION-TEXT: 99 lines of 55

struct Tecp0002Block : RecordBytes<Tecp0002Block> {
    frame::ScreenHead head;          //    0
    Text<10> screen_bytes;           //  130
    Text<1> mode;                    //  140 " ", "I" new, "A" loaded, "E" delete asked, "F" end
    Text<1> letter;                  //  141
    Text<18> event;                  //  142
    Num<5> screen_number;            //  160
    Num<5> result;                   //  165
    Text<1> screen_byte;             //  170
    Text<1> option_1;                //  171
    Text<1> topic_chosen;            //  172 also the second option flag
    Text<3> screen_field;            //  173
    Text<1> marks[9];                //  176 blanked at every save
    Text<16> item;                   //  185
    Text<55> description;            //  201
    Text<4> unit;                    //  256
    Text<1> item_char;               //  260 from CHK00003
    Text<2> item_revision;           //  261
    Text<2> sheet_revision;          //  263
    Num<8> revision_date;            //  265 day, month, year
    Num<8> effective_date;           //  273 read only
    Text<1> kind;                    //  281 text kind shown: "D", "M", "I"
    Text<1> topic_setting;           //  282 "L": a chosen topic goes into the text
    Num<3> counter_1;                //  283 editor counters
    Num<3> counter_2;                //  286
    Num<3> counter_3;                //  289
    Num<9> editor_digits;            //  292
    Text<9> screen_field_2;          //  301
    Text<550> page;                  //  310 the editor's page, 10 lines of 55
    Text<kDescriptionWidth> text;    //  860 DESCRIPTION-TEXT being edited

    bool sheet_loaded() const { return mode == "A"; }
    bool known_kind() const { return kind == "D" || kind == "M" || kind == "I"; }
    // A topic the user chose that the setting puts into the text.
    bool chosen_topic_goes_in() const { return topic_chosen == "S" && topic_setting == "L"; }
};
static_assert(sizeof(Tecp0002Block) == 6305);
static_assert(offsetof(Tecp0002Block, result) == 165);
static_assert(offsetof(Tecp0002Block, marks) == 176);
static_assert(offsetof(Tecp0002Block, item) == 185);
static_assert(offsetof(Tecp0002Block, item_revision) == 261);
static_assert(offsetof(Tecp0002Block, kind) == 281);
static_assert(offsetof(Tecp0002Block, page) == 310);
static_assert(offsetof(Tecp0002Block, text) == 860);

inline constexpr frame::FrameSpec kTecp0002Spec{
    .program_id = "TECP0002",
    .version = "01.06",
    .version_date = "22/04/22",
    .screenset = "PGMS\\TEC\\TECP0002",
    .data_version = 1,
    .block_size = sizeof(Tecp0002Block),
    .head_offset = 0,
    .mode_offset = offsetof(Tecp0002Block, mode),
    .letter_offset = offsetof(Tecp0002Block, letter),
    .result_offset = offsetof(Tecp0002Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_form = frame::WaitForm::with_help,
    .any_read_restarts = true,
    .flags_offset = offsetof(Tecp0002Block, marks),
    .flags_count = 9,
};
inline constexpr std::string_view kTecp0002Path = routines::TECP0002;

}  // namespace erp::tec
