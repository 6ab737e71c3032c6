// PURP0009 orders from a price collection: its data block (99,280 bytes)
// and frame values. The head and the company parameters, the collection,
// the buyer's choices, the comparison list (150 rows, as PURV0009 fills
// it), the order header being built, its lines (500 rows) and the place
// and freight lists.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/PUR/requisition_orders.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/PUR/PURP0009.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

struct Purp0009Block : RecordBytes<Purp0009Block> {
    frame::ScreenHead head;          //     0
    Text<10> screen_bytes;           //   130
    Text<1> mode;                    //   140 screen mode, "A" once a collection is read, "F" end
    Text<1> screen_byte;             //   141
    Text<1> letter;                  //   142
    Text<18> event;                  //   143
    Num<5> screen_number;            //   161
    Num<5> result;                   //   166
    Text<1> list_op;                 //   171 LIST-OP
    Text<1> opt_code_2;              //   172
    Text<1> screen_byte_2;           //   173
    Text<1> opt_code_1;              //   174
    Text<1> blank_flag;              //   175 BLANK-FLAG
    Text<1> company_values[7];       //   176 parameters 2, 221, 222, 224, 225, 226, 227
    Text<1> split;                   //   183 SPLIT-BY-APPLICATION (parameter 1)
    Text<5> params_228;              //   184 parameters 228-232
    Text<1> param_238;               //   189
    Num<10> collection;              //   190 COLLECTION-NUMBER
    Text<2> buyer;                   //   200
    Text<20> buyer_name;             //   202
    Text<1> buyer_status;            //   222
    Num<2> collection_revision;      //   223
    Num<8> created;                  //   225
    Num<8> updated;                  //   233
    Num<8> closed;                   //   241
    Num<10> locked_requisition;      //   249 LOCKED-REQUISITION
    Text<1> lookup_type;             //   259
    Num<5> lookup_code;              //   260
    Text<1> order_type;              //   265 ORDER-TYPE (the choice)
    Text<2> lookup_place;            //   266
    Text<2> delivery_choice;         //   268
    Text<20> delivery_text;          //   270
    Text<2> billing_choice;          //   290
    Text<20> billing_text;           //   292
    Text<2> collection_choice;       //   312
    Text<20> collection_text;        //   314
    Text<3> freight_choice;          //   334
    Text<20> freight_text;           //   337
    Text<1> carrier_type_choice;     //   357
    Num<5> carrier_choice;           //   358
    Text<20> carrier_name;           //   363
    Num<3> selected_row;             //   383 SELECTED-ROW
    Num<3> row_count;                //   386 SUPPLIER-ROW-COUNT
    Text<kSummaryRows * kSummaryRowWidth> summary;  // 389 SUPPLIER-SUMMARY-TABLE
    // ORDER-HEADER
    Text<1> h_order_type;            // 14639
    Num<10> h_order_number;          // 14640
    Num<2> h_revision;               // 14650
    Text<1> h_supplier_type;         // 14652
    Num<5> h_supplier;               // 14653
    Text<20> h_supplier_name;        // 14658
    Text<2> h_expediter;             // 14678
    Text<2> h_supplier_status;       // 14680
    Text<1> h_expediter_status;      // 14682
    Text<16> h_reference;            // 14683
    Text<2> h_delivery;              // 14699
    Text<2> h_billing;               // 14701
    Text<2> h_collection;            // 14703
    Text<3> h_freight;               // 14705
    Text<1> h_carrier_type;          // 14708
    Num<5> h_carrier;                // 14709
    Text<2> h_payment;               // 14714
    Text<20> h_payment_text;         // 14716
    Text<15> h_application;          // 14736
    Num<5> h_line_count;             // 14751
    Num<10, 2> h_total;              // 14756
    Num<8> h_order_date;             // 14768
    Num<2> h_line_sequence;          // 14776 LINE-SEQUENCE
    Num<5> line_count;               // 14778 ORDER-LINE-COUNT
    Text<kOrderLineRows * kOrderLineWidth> lines;  // 14783 ORDER-LINES-TABLE
    Text<kOrderLineWidth> current_line;  // 98783 the line being written
    Num<2> place_count;              // 98951
    Text<60> place_list;             // 98953
    Num<2> freight_count;            // 99013
    Text<120> freight_list;          // 99015
    Text<145> filler;                // 99135

    // The statuses, by what they say.
    bool buyer_is_inactive() const { return buyer_status == "N"; }
    bool expediter_is_inactive() const { return h_expediter_status == "N"; }
};
static_assert(sizeof(Purp0009Block) == 99280);
static_assert(offsetof(Purp0009Block, result) == 166);
static_assert(offsetof(Purp0009Block, summary) == 389);
static_assert(offsetof(Purp0009Block, h_order_type) == 14639);
static_assert(offsetof(Purp0009Block, lines) == 14783);

inline constexpr frame::FrameSpec kPurp0009Spec{
    .program_id = "PURP0009",
    .version = "01.01",
    .version_date = "18/07/12",
    .screenset = "PGMS\\PUR\\PURP0009",
    .data_version = 1,
    .block_size = sizeof(Purp0009Block),
    .head_offset = 0,
    .mode_offset = offsetof(Purp0009Block, mode),
    .letter_offset = offsetof(Purp0009Block, letter),
    .result_offset = offsetof(Purp0009Block, result),
    .letters = "RHACPBOE",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_form = frame::WaitForm::with_help,
    .load_step_waits = true,
};
inline constexpr std::string_view kPurp0009Path = routines::PURP0009;

}  // namespace erp::pur
