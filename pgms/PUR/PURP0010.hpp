// PURP0010 orders from requisitions: its data block (122,400 bytes) and
// frame values. The head, the options, the proposed supplier, the order and
// the line being generated stand first; the grid of the buyer's open
// requisitions (1000 rows, as PURV0010 fills it), the lists of the buyer,
// place and freight boxes and the defaults follow.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/PUR/requisition_orders.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/PUR/PURP0010.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

struct Purp0010Block : RecordBytes<Purp0010Block> {
    frame::ScreenHead head;       //      0
    Text<10> screen_bytes;        //    130
    Text<1> mode;                 //    140 "P" generate and step back, "I" generate, "E" drop, "F" end
    Text<1> letter;               //    141
    Text<18> event;               //    142
    Num<5> screen_number;         //    160
    Num<5> result;                //    165
    Text<1> list_op;              //    170 LIST-OP
    Text<1> opt_code_1;           //    171
    Text<1> opt_code_2;           //    172
    Text<1> screen_flags[19];     //    173 SCREEN-FLAGS
    Text<1> row_flags[19];        //    192 ROW-FLAGS
    Text<1> carrier_check;        //    211
    Text<1> company_values[14];   //    212 parameters 2, 221, 222, 224-227, 1, 228-232, 238
    Text<1> screen_option;        //    226 SCREEN-OPTION
    Num<8> date_from;             //    227 ISSUE-DATE-FROM
    Num<8> date_to;               //    235 ISSUE-DATE-TO
    Text<1> supplier_type;        //    243
    Num<5> supplier;              //    244
    Text<20> supplier_name;       //    249
    Text<2> expediter;            //    269
    Text<2> supplier_status;      //    271
    Num<8> quotation_date;        //    273
    Num<3> lead_time;             //    281
    Num<10, 2> unit_price;        //    284
    Text<5> currency;             //    296
    Text<2> payment;              //    301
    Text<20> payment_text;        //    303
    Text<2> buyer;                //    323 BUYER-CODE
    Text<20> buyer_name;          //    325
    Text<1> quotation_taken;      //    345 QUOTATION-TAKEN-FLAG
    Text<1> open_order_found;     //    346 OPEN-ORDER-FOUND-FLAG
    // ORDER-FIELDS
    Text<1> order_type;           //    347
    Num<10> order_number;         //    348
    Num<2> order_revision;        //    358
    Text<16> order_reference;     //    360
    Num<8> order_date;            //    376
    Num<2> line_counter;          //    384
    Text<2> delivery_place;       //    386
    Text<2> billing_place;        //    388
    Text<2> collection_place;     //    390
    Text<3> freight;              //    392
    Num<5> carrier;               //    395
    Num<2> order_line;            //    400
    Text<4> order_unit;           //    402
    Num<8, 7> factor;             //    406
    Text<5> order_currency;       //    421
    Num<10, 2> order_price;       //    426
    SNum<10, 2> value_1;          //    438
    SNum<10, 2> value_2;          //    450
    Num<2, 2> item_rate;          //    462
    Num<8> order_quotation_date;  //    466
    Text<2> order_blank;          //    474
    Text<1> list_operation;       //    476 LIST-OPERATION
    Text<1> list_generated;       //    477 LIST-GENERATED-FLAG
    Num<10> list_number;          //    478 LIST-NUMBER
    Num<9> current_row;           //    488 CURRENT-ROW
    // LINE-FIELDS
    Num<10> requisition;          //    497
    Num<2> requisition_revision;  //    507
    Text<16> item;                //    509
    Text<50> supplier_item;       //    525
    Text<2> desc_revision;        //    575
    Text<55> description;         //    577
    Text<1> origin;               //    632
    Text<10> commodity;           //    633
    Text<11> account;             //    643
    Num<8> issue_date;            //    654
    Num<8> effective_date;        //    662
    Text<15> application;         //    670
    Text<1> application_status;   //    685
    Text<1> allows_order;         //    686
    Text<2> destination;          //    687
    Text<20> destination_name;    //    689
    Text<4> unit;                 //    709
    Text<8> requester;            //    713
    Num<2> installments;          //    721
    Num<8, 3> requested;          //    723
    Num<8, 3> open_quantity;      //    734
    Num<10, 2> stock_value;       //    745
    Num<4> requisition_count;     //    757 REQUISITION-COUNT
    Text<kRequisitionRows * kRequisitionRowWidth> requisition_table;  // 761
    Num<3> buyer_count;           // 121761
    Text<300> buyer_list;         // 121764
    Num<2> place_count;           // 122064
    Text<60> place_list;          // 122066
    Num<2> freight_count;         // 122126
    Text<120> freight_list;       // 122128
    Text<1> add_to_open_order;    // 122248 ADD-TO-OPEN-ORDER-FLAG
    Text<1> use_quotation;        // 122249 USE-QUOTATION-FLAG
    Num<8> quotation_limit;       // 122250 QUOTATION-LIMIT-DATE
    Num<8> order_limit;           // 122258 ORDER-LIMIT-DATE
    Text<1> force[6];             // 122266 order type, three places, freight, carrier
    Text<1> default_order_type;   // 122272
    Text<2> lookup_code;          // 122273
    Text<2> default_delivery;     // 122275
    Text<20> default_delivery_text;
    Text<2> default_billing;      // 122297
    Text<20> default_billing_text;
    Text<2> default_collection;   // 122319
    Text<20> default_collection_text;
    Text<3> default_freight;      // 122341
    Text<20> default_freight_text;
    Num<5> default_carrier;       // 122364
    Text<20> default_carrier_name;
    Text<11> filler;              // 122389

    // The flags, by what they say.
    bool open_order_is_found() const { return open_order_found == "S"; }
    bool open_order_is_missing() const { return open_order_found == "N"; }
    bool list_is_generated() const { return list_generated == "S"; }
    bool adds_to_open_order() const { return add_to_open_order == "1"; }
    bool uses_quotation() const { return use_quotation == "1"; }
    bool quotation_is_not_taken() const { return quotation_taken == "N"; }
    // "1": the default of force flag n (a Purp0010Force) overrides the
    // purchase data.
    bool forces(std::size_t n) const { return force[n] == "1"; }
};
static_assert(sizeof(Purp0010Block) == 122400);
static_assert(offsetof(Purp0010Block, result) == 165);
static_assert(offsetof(Purp0010Block, current_row) == 488);
static_assert(offsetof(Purp0010Block, requisition_table) == 761);
static_assert(offsetof(Purp0010Block, default_carrier) == 122364);

// Where the force flags stand.
enum Purp0010Force : std::size_t { kForceType, kForceDelivery, kForceBilling, kForceCollection, kForceFreight, kForceCarrier };

inline constexpr frame::FrameSpec kPurp0010Spec{
    .program_id = "PURP0010",
    .version = "01.07",
    .version_date = "14/12/21",
    .screenset = "PGMS\\PUR\\PURP0010",
    .data_version = 1,
    .block_size = sizeof(Purp0010Block),
    .head_offset = 0,
    .mode_offset = offsetof(Purp0010Block, mode),
    .letter_offset = offsetof(Purp0010Block, letter),
    .result_offset = offsetof(Purp0010Block, result),
    .letters = "RHAICPBOE",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_form = frame::WaitForm::with_help,
    .load_step_waits = true,
    .flags_offset = offsetof(Purp0010Block, screen_flags),
    .flags_count = 19,
};
inline constexpr std::string_view kPurp0010Path = routines::PURP0010;

}  // namespace erp::pur
