// GENP0009 tax-situation codes: its data block (5,330 bytes).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/GEN/GENP0009.hpp"
#include "runtime/fields/field.hpp"

namespace erp::gen {

// A topic of the standard texts: its kind and code, handed to the topic
// list as one field.
struct TopicKey : RecordBytes<TopicKey> {
    Text<1> kind;  // ATCST_TIPO_TOPICO
    Text<3> code;  // ATCST_TOPICO
};
static_assert(sizeof(TopicKey) == 4);

struct Genp0009Block : RecordBytes<Genp0009Block> {
    frame::ScreenHead head;       //    0
    Text<10> screen_bytes;        //  130
    Text<1> mode;                 //  140 " " nothing read, "I" new, "A" read, "E" delete, "F" end
    Text<1> letter;               //  141
    Text<18> event;               //  142
    Num<5> screen_number;         //  160
    Num<5> result;                //  165
    Text<1> operation;            //  170 the topic list's operation; first flag of the options dialog
    Text<1> option_2;             //  171 second flag of the options dialog
    Text<1> flags[19];            //  172 field flags
    Text<1> start_mode;           //  191 the caller's START-MODE: "1" with a key
    Text<4> fiscal_code;          //  192 ATCST_COD_FISCAL
    Text<55> fiscal_text;         //  196 from CHK00165
    Text<15> classification;      //  251 ATCST_CLASS_FISCAL
    Text<40> classification_text; //  266 from CHK00025
    Num<3, 4> pdif;               //  306 ATCST_PDIF
    Num<3, 2> ibpt;               //  313 ATCST_IBPT
    Text<2> pis_cofins_lookup;    //  318 key in and out of LKPW0129
    Text<2> pis;                  //  320 ATCST_COD_PIS
    Text<100> pis_text;           //  322
    Text<2> cofins;               //  422 ATCST_COD_COF
    Text<100> cofins_text;        //  424
    Text<2> ipi;                  //  524 ATCST_COD_IPI
    Text<80> ipi_text;            //  526
    Text<2> icms;                 //  606 ATCST_COD_TRIB
    Text<80> icms_text;           //  608
    Num<3> csosn;                 //  688 ATCST_COD_CSOSN
    Text<100> csosn_text;         //  691
    Num<3> framing;               //  791 ATCST_CENQ
    Text<8> additional;           //  794 ATCST_INF_ADIC
    Num<2> relief;                //  802 ATCST_MOTDESICMS
    TopicKey topic;               //  804
    Num<2, 7> subst_rate;         //  808 ATCST_PERC_SUBT
    Num<3, 7> subst_margin;       //  817 ATCST_LUCRO_SUBT
    Num<3> topic_count;           //  827
    Text<4500> topic_list;        //  830 900 entries of 5

    // CSOSN 000: none given.
    bool without_csosn() const { return csosn.view() == "000"; }
    // Started by a caller that handed its classification in the key.
    bool started_with_key() const { return start_mode == "1"; }
};
static_assert(sizeof(Genp0009Block) == 5330);
static_assert(offsetof(Genp0009Block, mode) == 140);
static_assert(offsetof(Genp0009Block, result) == 165);
static_assert(offsetof(Genp0009Block, flags) == 172);
static_assert(offsetof(Genp0009Block, fiscal_code) == 192);
static_assert(offsetof(Genp0009Block, classification) == 251);
static_assert(offsetof(Genp0009Block, pdif) == 306);
static_assert(offsetof(Genp0009Block, pis) == 320);
static_assert(offsetof(Genp0009Block, csosn) == 688);
static_assert(offsetof(Genp0009Block, topic) == 804);
static_assert(offsetof(Genp0009Block, topic_list) == 830);

inline constexpr frame::FrameSpec kGenp0009Spec{
    .program_id = "GENP0009",
    .version = "01.03",
    .version_date = "10/06/19",
    .screenset = "PGMS\\GEN\\GENP0009",
    .data_version = 1,
    .block_size = sizeof(Genp0009Block),
    .head_offset = 0,
    .mode_offset = offsetof(Genp0009Block, mode),
    .letter_offset = offsetof(Genp0009Block, letter),
    .result_offset = offsetof(Genp0009Block, result),
    .start_mode_offset = offsetof(Genp0009Block, start_mode),
    .letters = "RHACPBTDOE",
    .settings_store = frame::SettingsStore::none,
    .wait_form = frame::WaitForm::operation_alone,
    .flags_offset = offsetof(Genp0009Block, flags),
    .flags_count = 19,
};
inline constexpr std::string_view kGenp0009Path = routines::GENP0009;

}  // namespace erp::gen
