// GENP0006 user register: its data block (1,292 bytes).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/GEN/GENP0006.hpp"
#include "runtime/fields/field.hpp"

namespace erp::gen {

struct Genp0006Block : RecordBytes<Genp0006Block> {
    frame::ScreenHead head;      //    0
    Text<1> mode;                //  130 " ", "I" new, "A" read, "D" switch the active flag, "E" delete, "F" end
    Text<1> amounts_mode;        //  131 "I" no amounts row yet, "A" one
    Text<1> letter;              //  132
    Text<18> event;              //  133
    Num<5> screen_number;        //  151
    Num<5> result;               //  156
    Text<1> screen_byte;         //  161
    Text<1> operation;           //  162 the lists' operation; first flag of the options dialog
    Text<1> option_2;            //  163
    Text<1> flags[19];           //  164 field flags
    Text<15> user;               //  183 AMATR_MATRICULA
    Text<8> unit_code;           //  198 AMATR_ORGAO
    Text<20> unit_text;          //  206 from CHK00032
    Num<1> priority;             //  226 AMATR_PRIORIDADE
    Text<4> selector;            //  227 AMATR_SELETOR
    Num<10, 2> second_amount;    //  231
    Num<10, 2> first_amount;     //  243
    Num<1> amounts_code;         //  255
    Text<80> name;               //  256 AMATR_NOME
    Text<20> short_name;         //  336 AMATR_ABREVIADA
    Text<10> marks;              //  356 AMATR_TEXTO_01 to _10
    Text<20> group_text;         //  366 from CBXP0007
    Text<8> programs[5];         //  386 AMATR_PROGRAMA1 to 5
    Text<50> email;              //  426 AMATR_EMAIL
    Text<2> expediter;           //  476 AMATR_DILI
    Text<2> expediter_loaded;    //  478
    Text<2> planner;             //  480 AMATR_PRGR
    Text<2> planner_loaded;      //  482
    Text<2> coordinator;         //  484 AMATR_COOR
    Text<2> coordinator_loaded;  //  486
    Text<2> buyer;               //  488 AMATR_CMPR
    Text<2> buyer_loaded;        //  490
    Text<1> active;              //  492 AMATR_STS_ATIVA "S" or "N"
    Text<1> amounts_indicator;   //  493
    Num<2> group_count;          //  494
    Num<2> selector_count;       //  496
    Text<2> group;               //  498 AMATR_GRUPO
    Text<297> group_list;        //  500 99 entries of 3
    Text<495> selector_list;     //  797 99 entries of 5

    bool user_loaded() const { return mode == "A"; }
    bool switching_active() const { return mode == "D"; }
    bool user_active() const { return active == "S"; }
    bool amounts_row_new() const { return amounts_mode == "I"; }
    bool amounts_row_loaded() const { return amounts_mode == "A"; }
};
static_assert(sizeof(Genp0006Block) == 1292);
static_assert(offsetof(Genp0006Block, mode) == 130);
static_assert(offsetof(Genp0006Block, letter) == 132);
static_assert(offsetof(Genp0006Block, result) == 156);
static_assert(offsetof(Genp0006Block, flags) == 164);
static_assert(offsetof(Genp0006Block, user) == 183);
static_assert(offsetof(Genp0006Block, name) == 256);
static_assert(offsetof(Genp0006Block, expediter) == 476);
static_assert(offsetof(Genp0006Block, active) == 492);
static_assert(offsetof(Genp0006Block, group_list) == 500);

inline constexpr frame::FrameSpec kGenp0006Spec{
    .program_id = "GENP0006",
    .version = "01.08",
    .version_date = "29/03/18",
    .screenset = "PGMS\\GEN\\GENP0006",
    .data_version = 1,
    .block_size = sizeof(Genp0006Block),
    .head_offset = 0,
    .mode_offset = offsetof(Genp0006Block, mode),
    .letter_offset = offsetof(Genp0006Block, letter),
    .result_offset = offsetof(Genp0006Block, result),
    .letters = "RHACPBTDOE",
    .settings_store = frame::SettingsStore::none,
    .wait_form = frame::WaitForm::operation_alone,
    .any_read_restarts = true,
    .flags_offset = offsetof(Genp0006Block, flags),
    .flags_count = 19,
};
inline constexpr std::string_view kGenp0006Path = routines::GENP0006;

}  // namespace erp::gen
