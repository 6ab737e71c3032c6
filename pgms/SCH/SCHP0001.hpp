// SCHP0001 allocation process data: its data block (125,864 bytes).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/SCH/allocation_list.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/SCH/SCHP0001.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sch {

struct Schp0001Block : RecordBytes<Schp0001Block> {
    frame::ScreenHead head;        //      0
    Text<10> screen_bytes;         //    130
    Text<1> mode;                  //    140 " " nothing shown, "I" new, "A" shown, "E" delete, "F" end
    Text<1> letter;                //    141
    Text<18> event;                //    142
    Num<5> screen_number;          //    160
    Num<5> result;                 //    165
    Text<1> option_1;              //    170 the options dialog's two flags
    Text<1> option_2;              //    171
    Text<1> screen_byte;           //    172
    Num<4> zeros;                  //    173 not used
    Text<1> flags[19];             //    177 field flags
    Text<1> list_setting;          //    196 kept in the settings, "I" at first; handed to the reader
    Text<1> second_setting;        //    197 kept in the settings, "0" at first
    Text<1> revision_code;         //    198 "T": the revision list asked for
    Text<1> item_flag_1;           //    199 handed to CHK00019
    Text<1> item_flag_2;           //    200 handed to CHK00018
    Text<1> item_kind;             //    201 from CHK00019
    Text<1> pieces_flag;           //    202 "S": the quantity depends on the pieces
    Text<1> length_flag;           //    203 ... on the length
    Text<1> width_flag;            //    204 ... on the width
    Text<16> spare_text;           //    205
    Num<10> order;                 //    221 the production order
    Text<16> order_item;           //    231
    Text<55> order_item_text;      //    247
    Text<1> order_kind;            //    302
    Text<2> order_revision;        //    303
    Text<4> order_unit;            //    305
    Text<2> order_field;           //    309
    Num<8, 3> order_quantity[3];   //    311 to make, made, balance
    Text<15> order_text;           //    344
    Text<1> list;                  //    359 the allocation shown
    Num<3> line;                   //    360
    Num<2> complement;             //    363
    Text<16> component;            //    365
    Text<55> description;          //    381
    Text<1> item_class;            //    436
    Text<4> unit;                  //    437
    Text<15> item_text;            //    441
    Text<2> revision;              //    456
    Text<50> note;                 //    458
    Num<5> process;                //    508
    Num<3> sequence;               //    513
    Num<2> spare_1;                //    516
    Num<8, 9> used;                //    518 quantity used per structure
    Text<1> origin;                //    535
    Text<10> origin_text;          //    536
    Num<5> pieces;                 //    546
    Num<8, 3> length;              //    551
    Num<8, 3> width;               //    562
    Num<8, 3> allocated;           //    573
    Num<8, 3> served;              //    584
    Num<8, 3> balance;             //    595
    Num<2> spare_2;                //    606
    Num<4> selected;               //    608 the row chosen
    Num<4> spare_3;                //    612
    Num<4> count;                  //    616 rows in use
    AllocationList allocations;    //    620
    Num<2> revision_count;         // 120120 from CBXP0003
    Text<297> revisions;           // 120122
    Text<5445> process_text;       // 120419

    // The allocation shown is the base allocation of its list line.
    bool is_base() const { return complement.view() == "00"; }
    // The item has no revision.
    bool without_revisions() const { return revision_count.view() == "00"; }
    // An item of kind "F" (made here) has revisions; one of kind "C" has none.
    bool made_item() const { return item_kind.view() == "F"; }
    bool kind_c_item() const { return item_kind.view() == "C"; }
    bool by_pieces() const { return pieces_flag.view() == "S"; }
    bool by_length() const { return length_flag.view() == "S"; }
    bool by_width() const { return width_flag.view() == "S"; }
};
static_assert(sizeof(Schp0001Block) == 125864);
static_assert(offsetof(Schp0001Block, result) == 165);
static_assert(offsetof(Schp0001Block, zeros) == 173);
static_assert(offsetof(Schp0001Block, flags) == 177);
static_assert(offsetof(Schp0001Block, order) == 221);
static_assert(offsetof(Schp0001Block, list) == 359);
static_assert(offsetof(Schp0001Block, used) == 518);
static_assert(offsetof(Schp0001Block, count) == 616);
static_assert(offsetof(Schp0001Block, allocations) == 620);
static_assert(offsetof(Schp0001Block, process_text) == 120419);

inline constexpr frame::FrameSpec kSchp0001Spec{
    .program_id = "SCHP0001",
    .version = "01.07",
    .version_date = "06/05/22",
    .screenset = "PGMS\\SCH\\SCHP0001",
    .data_version = 1,
    .block_size = sizeof(Schp0001Block),
    .head_offset = 0,
    .mode_offset = offsetof(Schp0001Block, mode),
    .letter_offset = offsetof(Schp0001Block, letter),
    .result_offset = offsetof(Schp0001Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::operation_alone,
    .flags_offset = offsetof(Schp0001Block, flags),
    .flags_count = 19,
};
inline constexpr std::string_view kSchp0001Path = routines::SCHP0001;

// The quantity used per structure ("CALCULA-QTD"): the number of pieces,
// the length and the width (millimetres, divided by 1000) multiplied as the
// unit's flags ask, each step cut to nine decimals; none asked: q as it was.
Decimal quantity_used(bool by_pieces, bool by_length, bool by_width, const Decimal& pieces, const Decimal& length,
                      const Decimal& width, const Decimal& q);

}  // namespace erp::sch
