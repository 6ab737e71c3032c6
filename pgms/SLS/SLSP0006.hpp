// SLSP0006, the import-declaration screen: its data block and frame values.
//
// The block (1,314 bytes) holds the frame's head, the three modes (the
// screen, the declaration window and the addition window), the list and
// option codes, the field flags of the three windows, the invoice (read
// only), the line with its four import-tax values, the declaration, the
// addition, the lookup fields and the four drop-down lists.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "routines/SLS/SLSP0006.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

struct Slsp0006Block : RecordBytes<Slsp0006Block> {
    frame::ScreenHead head;                   //    0
    Text<10> unused1;                         //  130
    Text<1> mode;                             //  140 " " start, "A" line read, "F" end
    Text<1> declaration_mode;                 //  141 "A" read, "I" new, "E" to be deleted
    Text<1> addition_mode;                    //  142 "A" read, "I" new, "E" to be deleted
    Text<1> letter;                           //  143 action letter
    Text<18> event;                           //  144 event name, the reader's operation
    Num<5> unused2;                           //  162
    Num<5> result;                            //  167 RESULT-CODE
    Text<1> list_operation;                   //  172 the list fillers' operation
    Text<1> unused3;                          //  173
    Text<1> option_code;                      //  174
    Num<12> unused4;                          //  175
    Text<19> line_flags;                      //  187 field flags of WIN-SLSP0006
    Text<19> declaration_flags;               //  206 field flags of WIN1-SLSP0006
    Text<19> addition_flags;                  //  225 field flags of WIN2-SLSP0006
    Text<1> start_mode;                       //  244 START-MODE as started
    Text<1> invoice_type;                     //  245 settings byte 1
    Num<10> invoice_number;                   //  246
    Text<1> invoice_status;                   //  256
    Text<1> nfe_status;                       //  257
    Num<8> issue_date;                        //  258 day, month, year
    Text<1> party_type;                       //  266
    Text<14> party_type_text;                 //  267
    Num<5> party_code;                        //  281
    Text<20> party_short_name;                //  286
    Num<2> line_number;                       //  306
    Text<1> item_origin;                      //  308
    Text<16> item_code;                       //  309
    Text<2> item_code_a;                      //  325
    Text<4> unit_of_measure;                  //  327
    Text<55> item_description;                //  331
    Text<1> item_flag_a;                      //  386
    Num<10, 2> ii_base;                       //  387
    Num<10, 2> customs_expenses;              //  399
    Num<10, 2> ii_value;                      //  411
    Num<10, 2> iof_value;                     //  423
    Text<1> declaration_in_use;               //  435 "S" on an invoice, "N" nowhere
    Text<15> declaration_number;              //  436
    Text<1> declaration_type;                 //  451
    Num<8> registration_date;                 //  452 day, month, year
    Num<8> clearance_date;                    //  460 day, month, year
    Text<20> clearance_place;                 //  468
    Text<2> clearance_state;                  //  488
    Text<2> state_lookup;                     //  490 LKPW0125's code
    Text<2> transport_way;                    //  492
    Text<20> transport_way_text;              //  494
    Num<10, 2> afrmm_value;                   //  514
    Num<1> import_type;                       //  526
    Text<30> import_type_text;                //  527
    Num<14> acquirer_cnpj;                    //  557
    Text<2> acquirer_state;                   //  571
    Text<1> exporter_type;                    //  573 settings byte 2
    Text<1> default_exporter_type;            //  574
    Num<5> exporter_code;                     //  575
    Text<20> exporter_short_name;             //  580
    Num<3> addition_number;                   //  600
    Num<5> addition_sequence;                 //  603
    Text<1> manufacturer_type;                //  608 settings byte 3
    Text<1> default_manufacturer_type;        //  609
    Num<5> manufacturer_code;                 //  610
    Text<20> manufacturer_short_name;         //  615
    Text<20> drawback_number;                 //  635
    Num<10, 2> addition_discount;             //  655
    Text<1> party_lookup_type;                //  667 LKPW0005's key
    Num<5> party_lookup_code;                 //  668
    Num<2> party_type_count;                  //  673 CBXP0019
    Text<10 * 2> party_type_list;             //  675
    Num<2> state_count;                       //  695 CBXP0009
    Text<99 * 3> state_list;                  //  697
    Num<3> transport_way_count;               //  994 CBXP0021
    Text<99 * 3> transport_way_list;          //  997
    Num<2> import_type_count;                 // 1294 CBXP0031
    Text<9 * 2> import_type_list;             // 1296

    // The goods' origin code "1": foreign, imported directly.
    bool item_imported_directly() const { return item_origin.view() == "1"; }
    bool declaration_used() const { return declaration_in_use.view() == "S"; }

    // Started by a caller with an invoice and line in the key.
    bool started_with_invoice() const { return start_mode.view() == "1"; }
    // An addition or its sequence of zeros is no number.
    bool addition_number_zero() const { return addition_number.view() == "000"; }
    bool addition_sequence_zero() const { return addition_sequence.view() == "00000"; }
};
static_assert(sizeof(Slsp0006Block) == 1314);
static_assert(offsetof(Slsp0006Block, mode) == 140);
static_assert(offsetof(Slsp0006Block, letter) == 143);
static_assert(offsetof(Slsp0006Block, event) == 144);
static_assert(offsetof(Slsp0006Block, result) == 167);
static_assert(offsetof(Slsp0006Block, line_flags) == 187);
static_assert(offsetof(Slsp0006Block, start_mode) == 244);
static_assert(offsetof(Slsp0006Block, invoice_type) == 245);
static_assert(offsetof(Slsp0006Block, party_short_name) == 286);
static_assert(offsetof(Slsp0006Block, line_number) == 306);
static_assert(offsetof(Slsp0006Block, ii_base) == 387);
static_assert(offsetof(Slsp0006Block, declaration_in_use) == 435);
static_assert(offsetof(Slsp0006Block, afrmm_value) == 514);
static_assert(offsetof(Slsp0006Block, exporter_type) == 573);
static_assert(offsetof(Slsp0006Block, addition_number) == 600);
static_assert(offsetof(Slsp0006Block, addition_discount) == 655);
static_assert(offsetof(Slsp0006Block, party_lookup_type) == 667);
static_assert(offsetof(Slsp0006Block, state_count) == 695);
static_assert(offsetof(Slsp0006Block, transport_way_count) == 994);
static_assert(offsetof(Slsp0006Block, import_type_count) == 1294);

inline constexpr frame::FrameSpec kSlsp0006Spec{
    .program_id = "SLSP0006",
    .version = "01.01",
    .version_date = "22/06/15",
    .screenset = "PGMS\\SLS\\SLSP0006",
    .data_version = 1,
    .block_size = sizeof(Slsp0006Block),
    .head_offset = 0,
    .mode_offset = offsetof(Slsp0006Block, mode),
    .letter_offset = offsetof(Slsp0006Block, letter),
    .result_offset = offsetof(Slsp0006Block, result),
    .start_mode_offset = offsetof(Slsp0006Block, start_mode),
    .letters = "RHACPBTDOE",
    .settings_store = frame::SettingsStore::user_program,
    .wait_form = frame::WaitForm::with_help,
};
inline constexpr std::string_view kSlsp0006Path = routines::SLSP0006;

}  // namespace erp::sls
