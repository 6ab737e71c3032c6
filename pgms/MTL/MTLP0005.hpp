// MTLP0005, the returns-by-lot screen: its data block and its frame spec.
//
// The block (3822 bytes) holds the frame's head, with the program's own
// LINK-MODE and LOT-ENTRY-MODE bytes between the mode byte (which doubles as
// RECORD-MODE: "A" the note refers to the invoice, "I" not yet) and the
// action letter, then the note and its line, the sales invoice and its line,
// the stock exits, link and cost shares, LOT-TABLE (MTLV0005.hpp) and the
// lot being edited.
#pragma once

#include <cstddef>

#include "pgms/MTL/MTLV0005.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/MTL/MTLP0005.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

struct Mtlp0005Block : RecordBytes<Mtlp0005Block> {
    frame::ScreenHead head;            //    0
    Text<10> screen_fields;            //  130 the screen's own
    Text<1> mode;                      //  140 screen mode and RECORD-MODE
    Text<1> link_mode;                 //  141 LINK-MODE
    Text<1> lot_entry_mode;            //  142 LOT-ENTRY-MODE
    Text<1> letter;                    //  143 action letter
    Text<18> event;                    //  144 event name, the reader's operation
    Num<5> counter;                    //  162 not used
    Num<5> result;                     //  167 RESULT-CODE
    Text<1> own_byte;                  //  172
    Text<1> option1;                   //  173 options dialog
    Text<1> option2;                   //  174
    Num<4> own_number;                 //  175
    Text<9> main_flags;                //  179
    Text<9> save_flags;                //  188 blanked by every save
    Text<1> unit_record_flag;          //  197 character 84 of the unit's stock settings
    Num<10> nrm_number;                //  198 NRM-NUMBER
    Text<1> supplier_type;             //  208
    Num<5> supplier_code;              //  209
    Text<1> supplier_tax_kind;         //  214 the screen's own
    Num<15> supplier_cnpj;             //  215
    Num<11> supplier_cpf;              //  230
    Text<20> supplier_short_name;      //  241
    Text<10> supplier_invoice_number;  //  261
    Num<8> arrival_date;               //  271 DDMMYYYY
    Num<10> nrm_work_number;           //  279 zeros whenever a note number is entered
    Text<5> invoice_type_document;     //  289 the note's stock document
    Text<1> return_document_flag;      //  294 its fifth flag
    Num<3> nrm_line;                   //  295 NRM-LINE
    Text<16> item_code;                //  298
    Text<2> item_revision;             //  314
    Text<55> item_description;         //  316
    Text<4> unit_of_measure;           //  371
    Text<1> item_origin;               //  375
    Num<8, 3> gross_quantity;          //  376
    Num<8, 3> received_quantity;       //  387
    Num<8, 3> nrm_returned_total;      //  398 returned so far on the note line
    Num<10, 2> material_cost;          //  409
    Num<10, 2> material_value_2;       //  421
    Num<10, 2> material_value_3;       //  433
    Text<4> fiscal_code;               //  445
    Text<1> fiscal_return_flag;        //  449
    Text<1> invoice_type;              //  450 always "S"
    Num<10> invoice_number;            //  451
    Text<1> invoice_status_flag;       //  461 ANFCD_FLAG_NOTA
    Text<1> nfe_status;                //  462 ANFCD_STS_NFE
    Num<8> invoice_issue_date;         //  463 DDMMYYYY
    Text<1> customer_type;             //  471
    Num<5> customer_code;              //  472
    Text<1> customer_tax_kind;         //  477 the screen's own
    Num<15> customer_cnpj;             //  478
    Num<11> customer_cpf;              //  493
    Text<20> customer_short_name;      //  504
    Num<2> invoice_line;               //  524
    Text<16> invoice_product;          //  526
    Text<1> packing_list_flag;         //  542
    Num<8, 3> invoice_quantity;        //  543
    Num<8, 3> delivered_quantity;      //  554
    Num<8, 9> invoice_unit_value;      //  565
    Num<10, 2> delivered_value;        //  582
    Text<1> invoice_line_type;         //  594
    Num<8, 3> stock_exit_quantity;     //  595
    Num<10, 2> stock_exit_cost_1;      //  606
    Num<10, 2> stock_exit_cost_2;      //  618
    Num<10, 2> stock_exit_cost_3;      //  630
    Num<8, 3> invoice_returned_total;  //  642 returned against the invoice line on every note
    Num<8, 3> link_quantity;           //  653
    Num<10, 2> link_value;             //  664
    Num<10, 2> new_cost_1;             //  676
    Num<10, 2> new_cost_2;             //  688
    Num<10, 2> new_cost_3;             //  700
    Num<10, 2> old_cost_1;             //  712 the cost share the note line carries
    Num<10, 2> old_cost_2;             //  724
    Num<10, 2> old_cost_3;             //  736
    Num<2> current_lot_row;            //  748
    Num<2> lot_count;                  //  750
    ReturnLotTable lots;                     //  752
    Text<15> entered_lot;              // 3752
    Num<8, 3> entry_invoiced_quantity; // 3767
    Num<8, 3> entry_returned_quantity; // 3778
    Num<8, 3> entry_balance_quantity;  // 3789
    Num<8, 3> return_quantity;         // 3800 typed: the lot's quantity on this note line
    Num<8, 3> previous_return_quantity;// 3811 as picked or last saved

    // A new link, lot or reference ("I") or one loaded ("A").
    bool new_link() const { return link_mode.view() == "I"; }
    bool loaded_link() const { return link_mode.view() == "A"; }
    bool new_lot() const { return lot_entry_mode.view() == "I"; }
    bool loaded_lot() const { return lot_entry_mode.view() == "A"; }
    bool new_reference() const { return mode.view() == "I"; }
    // The invoice's document may not be returned.
    bool not_a_return_document() const { return return_document_flag.view() == "N"; }
    // The invoice was issued ("K") and its NF-e authorised ("P").
    bool invoice_confirmed() const { return invoice_status_flag.view() == "K" && nfe_status.view() == "P"; }
};
static_assert(sizeof(Mtlp0005Block) == 3822);
static_assert(offsetof(Mtlp0005Block, mode) == 140);
static_assert(offsetof(Mtlp0005Block, letter) == 143);
static_assert(offsetof(Mtlp0005Block, result) == 167);
static_assert(offsetof(Mtlp0005Block, nrm_number) == 198);
static_assert(offsetof(Mtlp0005Block, invoice_type) == 450);
static_assert(offsetof(Mtlp0005Block, lots) == 752);
static_assert(offsetof(Mtlp0005Block, entered_lot) == 3752);

inline constexpr frame::FrameSpec kMtlp0005Spec{
    .program_id = "MTLP0005",
    .version = "01.01",
    .version_date = "23/08/21",
    .screenset = "PGMS\\MTL\\MTLP0005",
    .data_version = 1,
    .block_size = sizeof(Mtlp0005Block),
    .head_offset = 0,
    .mode_offset = offsetof(Mtlp0005Block, mode),
    .letter_offset = offsetof(Mtlp0005Block, letter),
    .result_offset = offsetof(Mtlp0005Block, result),
    .letters = "RHACPBTDOE",
    .settings_store = frame::SettingsStore::user_program,
    // The wait indicator without help text, around the load step and for T
    // and D.
    .wait_form = frame::WaitForm::operation_alone,
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = true,
};
inline constexpr std::string_view kMtlp0005Path = routines::MTLP0005;

}  // namespace erp::mtl
