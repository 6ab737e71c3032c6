// SLSP0010, the invoice-from-shipping-order screen: its data block (52698
// bytes, bound by position to the screenset "PGMS\SLS\SLSP0010") and its
// frame spec.
//
// The block holds the frame's head, the shipping order's header with its
// customer and carrier as the reader SLSV0010 returns them, the customer's
// check results, the fiscal decisions of the line check CHK00177, the
// 99-row line table (pgms/common/invoice_line_table.hpp), the line shown
// (LINE-DETAIL) and the totals the invoice generator CHK00179 hands back.
#pragma once

#include <cstddef>

#include "pgms/common/invoice_line_table.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/SLS/SLSP0010.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

namespace shipping {
using Amount = Num<10, 2>;
using Rate = Num<2, 2>;
using Quantity = Num<8, 3>;
}  // namespace shipping

// The row shown: copies of the chosen row's fields (75 bytes).
struct ShippingLineDetail {
    Num<10> sales_order_number;         //  0
    Text<2> sales_order_line;           // 10
    Text<3> order_delivery;             // 12
    shipping::Quantity shipping_quantity;  // 15
    shipping::Quantity line_quantity;   // 26
    Text<16> item_code;                 // 37
    Text<15> item_application;          // 53
    Text<4> unit_of_measure;            // 68
    Text<1> item_origin;                // 72
    Text<1> line_kind;                  // 73
    Text<1> stock_reduction_flag;       // 74
};
static_assert(sizeof(ShippingLineDetail) == 75);

// What the generator returns: the invoice total, the instalment base, the
// line count and 27 further totals in its order (its parameters 65-94).
struct ShippingInvoiceTotals {
    shipping::Amount invoice_total;     //  0
    shipping::Amount instalment_base;   // 12
    Num<2> invoice_line_total;          // 24
    shipping::Amount further[27];       // 26
};
static_assert(sizeof(ShippingInvoiceTotals) == 350);

struct Slsp0010Block : RecordBytes<Slsp0010Block> {
    frame::ScreenHead head;             //     0
    Text<10> screen1;                   //   130
    Text<1> mode;                       //   140 " " running, "F" end; the reader's RECORD-MODE
    Text<1> letter;                     //   141
    Text<18> event;                     //   142 also SLSV0010's operation
    Num<5> screen2;                     //   160
    Num<5> result;                      //   165 RESULT-CODE
    Text<1> options_first;              //   170
    Text<1> options_second;             //   171
    Text<3> screen3;                    //   172
    Text<9> screen_flags;               //   175 blanked by the generation
    Text<1> invoice_origin;             //   184 "O"
    Text<1> calculate_only_flag;        //   185 "N"
    Text<2> issuer_state;               //   186
    Text<2> issuer_code_2;              //   188
    shipping::Rate entered_percent;     //   190
    Num<10> shipping_order_number;      //   194
    Text<1> customer_type;              //   204
    Num<5> customer_code;               //   205
    Num<15> customer_cnpj;              //   210
    Num<11> customer_cpf;               //   225
    Text<1> customer_id_kind;           //   236
    Text<7> screen4;                    //   237
    Text<20> customer_short_name;       //   244
    Text<15> customer_state_registration;  // 264
    Text<2> customer_state;             //   279
    Text<2> screen5;                    //   281
    shipping::Amount party_amount_1;    //   283 minimum billing value
    shipping::Amount party_amount_2;    //   295 amount for the credit check
    Text<1> party_flag_6;               //   307 credit situation
    Text<1> party_flag_7;               //   308
    Text<3> party_code_3;               //   309
    Text<2> party_code_d;               //   312
    Text<2> party_region_code;          //   314
    Text<1> party_flag_8;               //   316
    Text<1> party_flag_1;               //   317
    Text<1> party_flag_2;               //   318
    Text<1> party_flag_3;               //   319
    Text<1> party_flag_4;               //   320
    Text<15> suframa_number;            //   321
    Text<1> party_flag_9;               //   336
    Num<5> carrier_code;                //   337
    Text<20> carrier_short_name;        //   342
    Num<8> issue_date;                  //   362 DDMMYYYY
    Text<10> stock_location;            //   370
    Text<1> shipping_order_status;      //   380
    Text<9> status_text;                //   381
    Num<5> redispatch_carrier;          //   390
    Text<5> representative_code;        //   395
    Text<2> payment_terms_code;         //   400
    Text<2> delivery_terms_code;        //   402
    Text<2> transport_terms_code;       //   404
    Text<2> delivery_location;          //   406
    Text<2> billing_location;           //   408
    Text<15> tax_office_registration;   //   410
    Num<2, 7> state_rate;               //   425
    shipping::Rate payment_terms_percent;  // 434
    Text<3> operation_type;             //   438
    Text<1> operation_flag[8];          //   441 OPERATION-FLAG-1 to -8
    Text<1> operation_flag_9;           //   449
    Text<3> operation_type_code;        //   450
    Text<1> invoice_direction;          //   453
    Num<10> invoice_number;             //   454
    Text<8> nature_of_operation;        //   464
    Num<8> line_builder_date;           //   472
    Num<10> line_builder_number;        //   480
    Num<3> current_line;                //   490
    Num<3> line_count;                  //   493
    pgms::InvoiceLineTable line_table;  //   496 SHIPPING-LINE-TABLE
    ShippingLineDetail line_detail;     // 52273
    ShippingInvoiceTotals totals;       // 52348

    bool names_carrier() const { return carrier_code.view() != "00000"; }
    bool without_lines() const { return line_count.view() == "000"; }
};
static_assert(sizeof(Slsp0010Block) == 52698);
static_assert(offsetof(Slsp0010Block, mode) == 140);
static_assert(offsetof(Slsp0010Block, event) == 142);
static_assert(offsetof(Slsp0010Block, result) == 165);
static_assert(offsetof(Slsp0010Block, screen_flags) == 175);
static_assert(offsetof(Slsp0010Block, entered_percent) == 190);
static_assert(offsetof(Slsp0010Block, shipping_order_number) == 194);
static_assert(offsetof(Slsp0010Block, customer_short_name) == 244);
static_assert(offsetof(Slsp0010Block, party_amount_1) == 283);
static_assert(offsetof(Slsp0010Block, suframa_number) == 321);
static_assert(offsetof(Slsp0010Block, carrier_code) == 337);
static_assert(offsetof(Slsp0010Block, status_text) == 381);
static_assert(offsetof(Slsp0010Block, tax_office_registration) == 410);
static_assert(offsetof(Slsp0010Block, operation_type) == 438);
static_assert(offsetof(Slsp0010Block, invoice_direction) == 453);
static_assert(offsetof(Slsp0010Block, current_line) == 490);
static_assert(offsetof(Slsp0010Block, line_count) == 493);
static_assert(offsetof(Slsp0010Block, line_table) == 496);
static_assert(offsetof(Slsp0010Block, line_detail) == 52273);
static_assert(offsetof(Slsp0010Block, totals) == 52348);

inline constexpr frame::FrameSpec kSlsp0010Spec{
    .program_id = "SLSP0010",
    .version = "01.00",
    .version_date = "22/02/21",
    .screenset = "PGMS\\SLS\\SLSP0010",
    .data_version = 1,
    .block_size = sizeof(Slsp0010Block),
    .head_offset = 0,
    .mode_offset = offsetof(Slsp0010Block, mode),
    .letter_offset = offsetof(Slsp0010Block, letter),
    .result_offset = offsetof(Slsp0010Block, result),
    .letters = "RHACPBTDOE",
    .wait_form = frame::WaitForm::operation_alone,
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = true,
    .any_read_restarts = true,
};
inline constexpr std::string_view kSlsp0010Path = routines::SLSP0010;

}  // namespace erp::sls
