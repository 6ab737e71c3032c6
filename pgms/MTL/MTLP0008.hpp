// MTLP0008, the observations editor of a receiving note: its data block and
// frame values.
//
// The block (6,296 bytes) holds the frame's head, the note with its
// supplier and supplier invoice as the reader MTLV0008 gives them, the
// editor's mode and counters, the 10-line page the screen shows and the
// 99-line observation table the editor routine CHK00008 keeps.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/MTL/MTLP0008.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::size_t kMtlp0008BlockSize = 6296;
inline constexpr std::size_t kPageLines = 10;
inline constexpr std::size_t kTextLines = 99;
inline constexpr std::size_t kTextWidth = 55;

struct Mtlp0008Block : RecordBytes<Mtlp0008Block> {
    frame::ScreenHead head;   //    0
    Text<10> screen_fields;   //  130 the screen's own
    Text<1> mode;             //  140 screen mode
    Text<1> letter;           //  141 action letter
    Text<18> event;           //  142 event name
    Num<5> counter;           //  160 not used
    Num<5> result;            //  165 RESULT-CODE
    Text<2> unused;           //  170
    Text<1> option1;          //  172
    Text<1> option2;          //  173 also the topic program's reply flag
    Num<2> fixed;             //  174 "00"
    Text<9> flags;            //  176 nine screen flags
    Text<1> start_mode;       //  185 START-MODE as received
    Text<1> observation_set;  //  186 "0" line key "000", "Z" line key "ZZZ"
    Num<10> nrm_number;       //  187 the note
    Text<1> supplier_type;    //  197
    Num<5> supplier_code;     //  198
    Text<7> blank;            //  203
    Num<15> supplier_cnpj;    //  210
    Num<11> supplier_cpf;     //  225
    Text<1> cnpj_cpf;         //  236 tax-id kind
    Text<20> short_name;      //  237
    Text<3> invoice_type;     //  257
    Text<3> invoice_series;   //  260
    Text<10> invoice_number;  //  263
    Text<1> editor_mode;      //  273 "L" takes topics
    Num<3> editor_counter1;   //  274
    Num<3> editor_counter2;   //  277
    Num<3> editor_counter3;   //  280
    Num<9> screen_counter1;   //  283
    Num<9> screen_counter2;   //  292
    Text<kPageLines * kTextWidth> page;               //  301 ten lines of 55
    Text<kTextLines * kTextWidth> observation_table;  //  851 99 lines of 55

    // The topic program answered with a topic; the editor takes topics.
    bool topic_chosen() const { return option2.view() == "S"; }
    bool takes_topics() const { return editor_mode.view() == "L"; }
    bool started_with_note() const { return start_mode.view() == "1"; }
    // The observation set chosen: "0" the one under the line key "000",
    // "Z" the one under "ZZZ".
    bool first_observation_set() const { return observation_set.view() == "0"; }
    bool last_observation_set() const { return observation_set.view() == "Z"; }
};
static_assert(sizeof(Mtlp0008Block) == kMtlp0008BlockSize);
static_assert(offsetof(Mtlp0008Block, mode) == 140);
static_assert(offsetof(Mtlp0008Block, result) == 165);
static_assert(offsetof(Mtlp0008Block, option1) == 172);
static_assert(offsetof(Mtlp0008Block, start_mode) == 185);
static_assert(offsetof(Mtlp0008Block, nrm_number) == 187);
static_assert(offsetof(Mtlp0008Block, editor_mode) == 273);
static_assert(offsetof(Mtlp0008Block, page) == 301);
static_assert(offsetof(Mtlp0008Block, observation_table) == 851);

inline constexpr frame::FrameSpec kMtlp0008Spec{
    .program_id = "MTLP0008",
    .version = "01.00",
    .version_date = "01/06/21",
    .screenset = "PGMS\\MTL\\MTLP0008",
    .data_version = 1,
    .block_size = sizeof(Mtlp0008Block),
    .head_offset = 0,
    .mode_offset = offsetof(Mtlp0008Block, mode),
    .letter_offset = offsetof(Mtlp0008Block, letter),
    .result_offset = offsetof(Mtlp0008Block, result),
    .start_mode_offset = offsetof(Mtlp0008Block, start_mode),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_form = frame::WaitForm::with_help,
};
inline constexpr std::string_view kMtlp0008Path = routines::MTLP0008;

}  // namespace erp::mtl
