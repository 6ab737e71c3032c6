// TXBP0001, the fiscal-file parameter screen: its data block and the frame
// values.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/TXB/TXBP0001.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {

// The data block of "WIN-TXBP0001", 502 bytes. Offsets count from 0.
struct Txbp0001Block : RecordBytes<Txbp0001Block> {
    frame::ScreenHead head;    //   0
    Text<1> mode;              // 130 "F" ends the loop
    Text<1> letter;            // 131 action letter
    Text<18> event;            // 132 event name
    Num<5> number;             // 150 not read by the program
    Num<5> result;             // 155 RESULT-CODE
    Text<1> screen_blank;      // 160 the screen's own fields: set at the
    Text<10> screen_text;      // 161 start, never read by the program
    Num<4> screen_digits;      // 171
    Text<19> screen_flags;     // 175 blanked again before each generation
    Num<8> data_emi_ini;       // 194 first day of the period, DDMMYYYY
    Num<8> data_emi_fin;       // 202 last day of the period, DDMMYYYY
    Text<1> period_flag;       // 210 "1": the run keeps to the period
    Num<3> layout_preset;      // 211 LAYOUT-VERSION when the year rule gives none
    Text<1> cod_fin;           // 214 purpose of the file, "0" or "1"
    Text<1> ind_perfil;        // 215 profile "A", "B" or "C"
    Text<1> ind_ativ;          // 216 activity "0" or "1"
    Text<256> arquivo_texto;   // 217 full path of the text file
    Text<1> choice_474;        // 473 "0" after every start load
    Text<1> block_c;           // 474 "1" = generate the block
    Text<1> block_d;           // 475
    Text<1> block_e;           // 476
    Text<1> block_g;           // 477
    Text<1> block_h;           // 478
    Text<1> block_k;           // 479
    Text<1> choice_481;        // 480
    Text<1> h_date_option;     // 481 block H: the inventory of DATA-REG-INV
    Num<8> data_reg_inv;       // 482 inventory date, DDMMYYYY
    Text<1> h_period_option;   // 490 block H: the inventories inside the period
    Text<1> k_period_kind;     // 491 "P" after every start load
    Text<1> k200;              // 492 block K: stock
    Text<1> choice_494;        // 493 "0" after every start load
    Text<1> k220;              // 494 block K: reclassification
    Text<1> k230;              // 495 block K: production
    Text<6> choices_497;       // 496 "000000" after every start load

    bool keeps_to_period() const { return period_flag.view() == "1"; }
    bool generates_block_h() const { return block_h.view() == "1"; }
    bool h_by_inventory_date() const { return h_date_option.view() == "1"; }

};
static_assert(sizeof(Txbp0001Block) == 502);
static_assert(offsetof(Txbp0001Block, mode) == 130);
static_assert(offsetof(Txbp0001Block, number) == 150);
static_assert(offsetof(Txbp0001Block, result) == 155);
static_assert(offsetof(Txbp0001Block, screen_flags) == 175);
static_assert(offsetof(Txbp0001Block, data_emi_ini) == 194);
static_assert(offsetof(Txbp0001Block, data_emi_fin) == 202);
static_assert(offsetof(Txbp0001Block, period_flag) == 210);
static_assert(offsetof(Txbp0001Block, layout_preset) == 211);
static_assert(offsetof(Txbp0001Block, cod_fin) == 214);
static_assert(offsetof(Txbp0001Block, arquivo_texto) == 217);
static_assert(offsetof(Txbp0001Block, choice_474) == 473);
static_assert(offsetof(Txbp0001Block, block_c) == 474);
static_assert(offsetof(Txbp0001Block, block_k) == 479);
static_assert(offsetof(Txbp0001Block, choice_481) == 480);
static_assert(offsetof(Txbp0001Block, h_date_option) == 481);
static_assert(offsetof(Txbp0001Block, data_reg_inv) == 482);
static_assert(offsetof(Txbp0001Block, h_period_option) == 490);
static_assert(offsetof(Txbp0001Block, k_period_kind) == 491);
static_assert(offsetof(Txbp0001Block, k200) == 492);
static_assert(offsetof(Txbp0001Block, choice_494) == 493);
static_assert(offsetof(Txbp0001Block, k220) == 494);
static_assert(offsetof(Txbp0001Block, k230) == 495);
static_assert(offsetof(Txbp0001Block, choices_497) == 496);

inline constexpr frame::FrameSpec kTxbp0001Spec{
    .program_id = "TXBP0001",
    .version = "01.04",
    .version_date = "12/06/19",
    .screenset = "PGMS\\TXB\\TXBP0001",
    .data_version = 1,
    .block_size = sizeof(Txbp0001Block),
    .head_offset = 0,
    .mode_offset = offsetof(Txbp0001Block, mode),
    .letter_offset = offsetof(Txbp0001Block, letter),
    .result_offset = offsetof(Txbp0001Block, result),
    .start_mode_offset = 0,
    .letters = "RHAICPTDE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::operation_alone,
    .ends_on_file_error = true,
};
inline constexpr std::string_view kTxbp0001Path = routines::TXBP0001;

}  // namespace erp::txb
