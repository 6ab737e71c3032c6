// SLSP0009, the invoice observations screen: its data block and frame
// values.
//
// The block (6,297 bytes) holds the frame's head, the invoice key with its
// customer, issue date, print flag and NF-e status (with their texts), the
// editor's mode and counters, the 10-line page the screen shows and the
// 99-line OBSERVATION-LINES the editor routine CHK00008 keeps.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/SLS/SLSP0009.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

inline constexpr std::size_t kPageLines = 10;
inline constexpr std::size_t kTextLines = 99;
inline constexpr std::size_t kTextWidth = 55;

struct Slsp0009Block : RecordBytes<Slsp0009Block> {
    frame::ScreenHead head;    //    0
    Text<1> mode;              //  130 " " at start, "A" from the first invoice read on
    Text<1> letter;            //  131 action letter
    Text<18> event;            //  132 event name, the reader's operation
    Num<5> result;             //  150 RESULT-CODE
    Text<1> option1;           //  155 options dialog
    Text<1> option2;           //  156 also the standard-text window's answer
    Num<2> fixed;              //  157 "00"
    Text<9> flags;             //  159 screen flags
    Text<1> start_mode;        //  168 START-MODE as started
    Text<1> invoice_type;      //  169
    Num<10> invoice_number;    //  170
    Text<1> customer_type;     //  180
    Num<5> customer_code;      //  181
    Text<7> blank;             //  186
    Num<15> customer_cnpj;     //  193
    Num<11> customer_cpf;      //  208
    Text<1> cnpj_cpf;          //  219
    Text<20> short_name;       //  220
    Num<8> issue_date;         //  240 day, month, year
    Text<1> print_flag;        //  248
    Text<10> print_text;       //  249
    Text<1> nfe_status;        //  259
    Text<11> nfe_text;         //  260
    Text<1> register_flag;     //  271
    Text<2> observation_line;  //  272 "ZZ" on every save
    Text<1> editor_mode;       //  274 "L" takes standard texts
    Num<3> editor_counter1;    //  275
    Num<3> editor_counter2;    //  278
    Num<3> editor_counter3;    //  281
    Num<9> screen_counter1;    //  284 "000000001" when a text is loaded
    Num<9> screen_counter2;    //  293
    Text<kPageLines * kTextWidth> page;   //  302 ten lines of 55
    Text<kTextLines * kTextWidth> lines;  //  852 OBSERVATION-LINES

    // The standard-text window answered with a text; the editor takes them.
    bool text_chosen() const { return option2.view() == "S"; }
    bool takes_standard_texts() const { return editor_mode.view() == "L"; }

    // Started by a caller with an invoice in the key.
    bool started_with_invoice() const { return start_mode.view() == "1"; }
};
static_assert(sizeof(Slsp0009Block) == 6297);
static_assert(offsetof(Slsp0009Block, result) == 150);
static_assert(offsetof(Slsp0009Block, start_mode) == 168);
static_assert(offsetof(Slsp0009Block, invoice_type) == 169);
static_assert(offsetof(Slsp0009Block, issue_date) == 240);
static_assert(offsetof(Slsp0009Block, editor_mode) == 274);
static_assert(offsetof(Slsp0009Block, page) == 302);
static_assert(offsetof(Slsp0009Block, lines) == 852);

inline constexpr frame::FrameSpec kSlsp0009Spec{
    .program_id = "SLSP0009",
    .version = "01.00",
    .version_date = "27/05/21",
    .screenset = "PGMS\\SLS\\SLSP0009",
    .data_version = 1,
    .block_size = sizeof(Slsp0009Block),
    .head_offset = 0,
    .mode_offset = offsetof(Slsp0009Block, mode),
    .letter_offset = offsetof(Slsp0009Block, letter),
    .result_offset = offsetof(Slsp0009Block, result),
    .start_mode_offset = offsetof(Slsp0009Block, start_mode),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_form = frame::WaitForm::with_help,
};
inline constexpr std::string_view kSlsp0009Path = routines::SLSP0009;

}  // namespace erp::sls
